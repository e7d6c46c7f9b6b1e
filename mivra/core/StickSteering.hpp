#pragma once

#include "mivra/Context.hpp"

namespace mivra {

/// How far the console's sticks move the cursor in this frame; nothing while both rest.
std::optional<Point> steerBySticks(const Context& context, float dt);

} // namespace mivra
