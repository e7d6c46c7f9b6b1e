#pragma once

#include "mivra/hints/HintStep.hpp"

namespace mivra {

/// Writes all the steps as a page for the game's website, "hints.html" among the documents, and copies their
/// solution pictures into a folder beside it.
void exportHints(const Context& context, const std::vector<HintStep>& steps);

} // namespace mivra
