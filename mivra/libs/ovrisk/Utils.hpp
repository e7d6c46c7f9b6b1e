#pragma once

#include "platform/base/Geometry.hpp"
#include "platform/display/Group.hpp"

namespace ovrisk {

using platform::Bounds;
using platform::Colour;
using platform::Handle;
using platform::Owned;
using platform::Point;
using platform::Size;

/// The alpha at which fades begin and end.
inline constexpr float faint = 0.01f;

constexpr float distanceBetweenVectorsSquared(Point a, Point b) {
    return (b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y);
}

/// The rim counts.
constexpr bool pointInCircle(Point point, Point centre, float radius) {
    return distanceBetweenVectorsSquared(point, centre) <= radius * radius;
}

/// Adds a group that holds a shape and, beneath it, its shadow. `make` adds one such shape to the group it is given.
template <class Make>
platform::Group& addShadowed(platform::Group& parent, Colour colour, Colour shadowColour, Point shadowOffset,
                             Make make) {
    auto& pair = parent.add<platform::Group>();
    for (const bool isShadow : {true, false}) {
        auto& shape = make(pair);
        shape.setPosition(isShadow ? shadowOffset : Point{});
        shape.strokeColour = isShadow ? shadowColour : colour;
        shape.fillColour = shape.strokeWidth > 0 ? Colour::grey(0, 0) : shape.strokeColour;
    }
    return pair;
}

} // namespace ovrisk
