/*
 * Small value types for positions, sizes, boxes, margins and colours. They are plain aggregates,
 * so the order of their fields is the order of the values in a braced list. The arithmetic returns
 * new values, and comparisons are exact, with no tolerance for rounding.
 */
#pragma once

namespace platform {

/// A position or an offset in content units; y grows downwards.
struct Point {
    float x = 0;
    float y = 0;

    friend constexpr Point operator+(Point a, Point b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Point operator-(Point a, Point b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Point operator-(Point a) { return {-a.x, -a.y}; }
    friend constexpr Point operator*(Point a, float k) { return {a.x * k, a.y * k}; }
    friend constexpr Point operator/(Point a, float k) { return {a.x / k, a.y / k}; }
    constexpr Point& operator+=(Point other) { return *this = *this + other; }
    constexpr Point& operator-=(Point other) { return *this = *this - other; }
    friend constexpr bool operator==(Point, Point) = default;
};

struct Size {
    float width = 0;
    float height = 0;

    friend constexpr Size operator*(Size size, float k) { return {size.width * k, size.height * k}; }
    friend constexpr bool operator==(Size, Size) = default;
};

// Counts whole pixels. It does not convert to or from `Size`, so the two units cannot be mixed
// unnoticed.
struct PixelSize {
    int width = 0;
    int height = 0;

    friend constexpr bool operator==(PixelSize, PixelSize) = default;
};

/// An axis-aligned box. Its edges belong to it.
struct Bounds {
    float xMin = 0;
    float yMin = 0;
    float xMax = 0;
    float yMax = 0;

    // A centre of (10, 20) and a size of 4 by 6 give 8, 17, 12, 23.
    static constexpr Bounds around(Point centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, centre.x + size.width / 2,
                centre.y + size.height / 2};
    }

    // Negative if the edges are the wrong way round; nothing here puts them in order.
    constexpr float width() const { return xMax - xMin; }
    constexpr float height() const { return yMax - yMin; }
    constexpr Size size() const { return {width(), height()}; }
    constexpr Point centre() const { return {(xMin + xMax) / 2, (yMin + yMax) / 2}; }
    // Two boxes that share an edge both contain a point on it. A default box contains just the
    // origin.
    constexpr bool contains(Point p) const { return p.x >= xMin && p.x <= xMax && p.y >= yMin && p.y <= yMax; }
    friend constexpr bool operator==(const Bounds&, const Bounds&) = default;
};

// Braced lists run anticlockwise from the top: top, left, bottom, right.
struct Insets {
    float top = 0;
    float left = 0;
    float bottom = 0;
    float right = 0;
};

/// Channels from 0 to 1, not premultiplied.
struct Colour {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static constexpr Colour grey(float level, float alpha = 1) { return {level, level, level, alpha}; }
    constexpr Colour withAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend constexpr bool operator==(const Colour&, const Colour&) = default;
};

} // namespace platform
