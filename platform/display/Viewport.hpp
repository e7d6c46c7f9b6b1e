#pragma once

#include "platform/base/Geometry.hpp"

namespace platform {

/// How the content area lies in a window.
struct Viewport {
    /// The content area takes the window's shape, rounded up to whole units. What the rounding leaves over becomes a
    /// margin, unless the content is stretched over it.
    Viewport(PixelSize window, bool isStretched);

    PixelSize pixels;
    Size content;
    /// The whole window, in content units.
    Bounds screen;

    float pixelsPerUnit() const { return float(pixels.width) / screen.width(); }
};

} // namespace platform
