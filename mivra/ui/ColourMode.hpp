#pragma once

#include "mivra/Context.hpp"

namespace mivra {

/// The colour as the grayscale mode shows it, or else the sepia mode, or as it is.
Colour inColourMode(const Context& context, Colour colour);

} // namespace mivra
