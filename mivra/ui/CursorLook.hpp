#pragma once

#include "mivra/Context.hpp"

namespace mivra {

/// Gives the cursor a state, and its highlight if the player wants that, unless the stage keeps the cursor hidden.
void showInterest(const Context& context, std::string_view cursorState);

} // namespace mivra
