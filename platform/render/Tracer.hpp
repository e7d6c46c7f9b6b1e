#pragma once

#include "platform/render/Pixels.hpp"

namespace platform::render {

/// The outer edge of the largest patch of visible pixels, clockwise, in pixels from the picture's top left and true to
/// within `tolerance` of them. Empty for a clear picture.
std::vector<Point> traceOutline(const Pixels& pixels, float tolerance);

} // namespace platform::render
