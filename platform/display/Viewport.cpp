/*
 * Fits a content area of at least 480 by 320 units to the shape of a window and derives the bounds
 * of the whole window in those units.
 */
#include "platform/display/Viewport.hpp"

#include <algorithm>

namespace platform {
namespace {

constexpr int leastWidth = 480;
constexpr int leastHeight = 320;

int dividedUp(int dividend, int divisor) {
    return (dividend + divisor - 1) / divisor;
}

} // namespace

// A window of 800 by 600 gives a width of max(480, 427) and a height of max(320, 360), so 480 by
// 360. Window sides are at least 1, as both are divided by.
Viewport::Viewport(PixelSize window, bool isStretched)
    : pixels{std::max(window.width, 1), std::max(window.height, 1)},
      content{float(std::max(leastWidth, dividedUp(leastHeight * pixels.width, pixels.height))),
              float(std::max(leastHeight, dividedUp(leastWidth * pixels.height, pixels.width)))} {
    const auto width = float(pixels.width);
    const auto height = float(pixels.height);
    const Size letterboxed{std::max(content.width, content.height * width / height),
                           std::max(content.height, content.width * height / width)};
    screen = Bounds::around({content.width / 2, content.height / 2}, isStretched ? content : letterboxed);
}

} // namespace platform
