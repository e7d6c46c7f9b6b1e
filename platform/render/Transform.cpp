/*
 * Implements affine maps and the vector, ring and box helpers around them. Maps are built from a
 * placement or a pair of boxes, then composed, inverted or applied to boxes by way of their
 * corners. The y axis points down, which is why positive angles and positive ring areas both mean
 * clockwise.
 */
#include "platform/render/Transform.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace platform::render {

Transform Transform::placing(Point position, Point scale, float degrees) {
    const Point right = directionOf(degrees);
    // The second axis is the first turned a further quarter clockwise: at 90 degrees they are (0,
    // 1) and (-1, 0).
    return {right * scale.x, Point{-right.y, right.x} * scale.y, position};
}

Transform Transform::mapping(const Bounds& from, const Bounds& to) {
    // `from` needs a width and a height other than zero. Taking 10..20 to 0..100 gives a scale of
    // 10 and an origin of -100, so 15 lands on 50.
    const Point scale{to.width() / from.width(), to.height() / from.height()};
    return placing({to.xMin - from.xMin * scale.x, to.yMin - from.yMin * scale.y}, scale);
}

Bounds Transform::operator()(const Bounds& box) const {
    const std::array<Point, 4> corners{
        {{box.xMin, box.yMin}, {box.xMax, box.yMin}, {box.xMax, box.yMax}, {box.xMin, box.yMax}}};
    return boundsOf(corners, *this);
}

Transform Transform::operator*(const Transform& inner) const {
    // The inner axes are directions, so they are not shifted by the outer origin; only the inner
    // origin goes through the whole map.
    return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
            (*this)(inner.origin)};
}

Transform Transform::inverse() const {
    const float determinant = cross(xAxis, yAxis);
    if (determinant == 0)
        return {{}, {}, {}};
    Transform inverse{Point{yAxis.y, -xAxis.y} / determinant, Point{-yAxis.x, xAxis.x} / determinant, {}};
    // The origin is still zero here, so the call applies just the inverted axes. Setting it
    // earlier would spoil the result.
    inverse.origin = -inverse(origin);
    return inverse;
}

Point Transform::scale() const {
    return {length(xAxis), length(yAxis)};
}

float length(Point vector) {
    return std::sqrt(dot(vector, vector));
}

Point directionOf(float degrees) {
    if (degrees == 0)
        return {1, 0};
    // Quarter turns come out exact, so that a turned box keeps its size to the last digit.
    const double radians = degrees * std::numbers::pi / 180;
    // The sine of 180 degrees comes out near 1.2e-16, which would be enough to make
    // `isAxisAligned` false.
    const auto exact = [](double value) { return std::abs(value) < 1e-9 ? 0.0f : float(value); };
    return {exact(std::cos(radians)), exact(std::sin(radians))};
}

float signedArea(std::span<const Point> ring) {
    float doubled = 0;
    // Sums a fan of triangles from the first point; fewer than three points give 0.
    for (std::size_t i = 2; i < ring.size(); ++i)
        doubled += cross(ring[i - 1] - ring[0], ring[i] - ring[0]);
    return doubled / 2;
}

Bounds boundsOf(std::span<const Point> points, const Transform& transform) {
    // Without points the box is the single spot to which the map takes the origin.
    const Point first = transform(points.empty() ? Point{} : points.front());
    Bounds box{first.x, first.y, first.x, first.y};
    for (const Point point : points) {
        const auto [x, y] = transform(point);
        box = {std::min(box.xMin, x), std::min(box.yMin, y), std::max(box.xMax, x), std::max(box.yMax, y)};
    }
    return box;
}

Bounds inflated(const Bounds& box, float margin) {
    return {box.xMin - margin, box.yMin - margin, box.xMax + margin, box.yMax + margin};
}

Bounds united(const std::optional<Bounds>& a, const Bounds& b) {
    if (!a)
        return b;
    return {std::min(a->xMin, b.xMin), std::min(a->yMin, b.yMin), std::max(a->xMax, b.xMax), std::max(a->yMax, b.yMax)};
}

Bounds intersected(const std::optional<Bounds>& a, const Bounds& b) {
    if (!a)
        return b;
    const float xMin = std::max(a->xMin, b.xMin);
    const float yMin = std::max(a->yMin, b.yMin);
    // The far edges never fall below the near ones: 0..10 and 20..30 give 20..20, not a negative
    // width.
    return {xMin, yMin, std::max(xMin, std::min(a->xMax, b.xMax)), std::max(yMin, std::min(a->yMax, b.yMax))};
}

Bounds rounded(const Bounds& box) {
    return {std::round(box.xMin), std::round(box.yMin), std::round(box.xMax), std::round(box.yMax)};
}

} // namespace platform::render
