#pragma once

#include "platform/base/Geometry.hpp"

#include <optional>
#include <span>

namespace platform::render {

/// An affine map of the plane, given by where it takes the two unit vectors and the origin.
struct Transform {
    Point xAxis = {1, 0};
    Point yAxis = {0, 1};
    Point origin = {};

    /// Scales, then turns clockwise, then moves.
    static Transform placing(Point position, Point scale = {1, 1}, float degrees = 0);
    /// Stretches one box over another.
    static Transform mapping(const Bounds& from, const Bounds& to);

    Point operator()(Point p) const { return xAxis * p.x + yAxis * p.y + origin; }
    /// The box around the image of a box.
    Bounds operator()(const Bounds& box) const;
    /// Applies `inner` first.
    Transform operator*(const Transform& inner) const;
    /// A map that flattens the plane has none; it gives one that takes everything to the origin.
    Transform inverse() const;

    /// How much each axis is stretched.
    Point scale() const;
    bool isAxisAligned() const { return xAxis.y == 0 && yAxis.x == 0; }
    bool operator==(const Transform&) const = default;
};

inline constexpr Bounds unitSquare = {0, 0, 1, 1};

constexpr float dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}
constexpr float cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}
float length(Point vector);
/// Clockwise from the right.
Point directionOf(float degrees);
/// Positive for points that run clockwise on the screen.
float signedArea(std::span<const Point> ring);

constexpr Bounds boundsOf(PixelSize size) {
    return {0, 0, float(size.width), float(size.height)};
}
Bounds boundsOf(std::span<const Point> points, const Transform& transform = {});
/// True also for a box with an edge that is not a number.
constexpr bool isEmpty(const Bounds& box) {
    return !(box.xMin < box.xMax && box.yMin < box.yMax);
}
Bounds inflated(const Bounds& box, float margin);
Bounds united(const std::optional<Bounds>& a, const Bounds& b);
/// Has no area where the boxes do not meet.
Bounds intersected(const std::optional<Bounds>& a, const Bounds& b);
/// To the nearest whole numbers.
Bounds rounded(const Bounds& box);

} // namespace platform::render
