#pragma once

#include "platform/base/Geometry.hpp"

#include <array>
#include <numbers>
#include <optional>
#include <span>
#include <type_traits>

namespace platform {
class DisplayObject;
}

namespace brondel {

/// Geometry and arithmetic. y grows downwards; directions are degrees, clockwise from straight up.
class Maths {
public:
    using Bounds = platform::Bounds;
    using Point = platform::Point;
    using Size = platform::Size;

    struct Corners {
        Point topLeft;
        Point topRight;
        Point bottomLeft;
        Point bottomRight;
    };

    struct Cell {
        int row = 0;
        int column = 0;

        bool operator==(const Cell&) const = default;
    };

    static Point vectorFromAngle(float degrees);
    /// The direction from one point to the other, in [0, 360).
    static float angleBetweenVectors(Point from, Point to);
    /// That direction in whole degrees from `base`, and no further than `limit` from it.
    static float limitedAngleBetweenVectors(Point from, Point to, float base, float limit);
    /// In [-180, 180).
    static float differenceBetweenAngles(float a, float b);
    /// In (-180, 180].
    static float normaliseAngle(float degrees);
    static float limitRotation(float reference, float angle, float limit);
    static constexpr float degToRad(float degrees) { return degrees * std::numbers::pi_v<float> / 180; }
    static constexpr float radToDeg(float radians) { return radians * 180 / std::numbers::pi_v<float>; }

    static constexpr bool pointInRectangle(Point point, const Bounds& bounds) { return bounds.contains(point); }
    /// By the even-odd rule.
    static bool pointInPolygon(Point point, std::span<const Point> vertices);
    static bool pointInRotatedRectangle(Point point, Point centre, Size size, float degrees = 0);
    /// The rim counts.
    static bool pointInCircle(Point point, Point centre, float radius);
    /// Touching counts for two rectangles, but not where a circle takes part.
    static bool haveCirclesCollided(Point centre1, Point centre2, float radius1, float radius2);
    static bool haveRectanglesCollided(const Bounds& a, const Bounds& b);
    static bool hasCircleCollidedWithRectangle(Point centre, float radius, const Bounds& bounds);
    /// Clockwise from the top left.
    static std::array<Point, 4> getCornersOfRotatedRectangle(Point centre, Size size, float degrees = 0);
    static Corners calculateCornersOfRectangle(Point centre, Size size, float degrees = 0);
    static Corners calculateCornersOfRectangle(const platform::DisplayObject& object);
    /// Positive when the points run clockwise.
    static float areaOfPolygon(std::span<const Point> points);
    /// The centroid; of a polygon without area, the mean of its points.
    static Point centreOfPolygon(std::span<const Point> points);
    static Point limitPositionToCircle(Point point, Point centre, float radius);
    [[nodiscard]] static Point rotatePoint(Point point, float radians, Point pivot = {});

    static float distanceBetweenVectors(Point a, Point b) { return vectorMagnitude(b - a); }
    static constexpr float distanceBetweenVectorsSquared(Point a, Point b) { return dotProduct(b - a, b - a); }
    static constexpr Point centreBetweenVectors(Point a, Point b) { return (a + b) / 2; }
    static constexpr float dotProduct(Point a, Point b) { return a.x * b.x + a.y * b.y; }
    static constexpr float crossProduct(Point a, Point b) { return a.x * b.y - a.y * b.x; }
    static constexpr Point vectorMultiply(Point a, Point b) { return {a.x * b.x, a.y * b.y}; }
    static float vectorMagnitude(Point vector);
    /// The zero vector stays as it is.
    static Point vectorNormalise(Point vector);

    /// Where the limits cross, `min` wins.
    template <class T>
    static constexpr T clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
        const T capped = max < value ? max : value;
        return capped < min ? min : capped;
    }
    /// Halves go up, so -2.5 gives -2.
    static double round(double value, int decimals = 0);
    /// Down to a multiple of the step.
    static float roundTo(float value, float step);
    static constexpr float lerp(float a, float b, float t) { return a + (b - a) * t; }
    /// The share of the way from `min` to `max`: at most 1, but negative below `min`.
    static float normalise(float value, float min, float max);
    /// Not clamped. An empty range maps to `outMin`.
    static float normaliseAcrossRanges(float value, float inMin, float inMax, float outMin, float outMax);
    static constexpr float calculatePercentage(float part, float whole) { return whole == 0 ? 0 : part / whole * 100; }
    static bool isNan(double value);
    static bool isEven(double number);
    static bool isOdd(double number) { return !isEven(number); }

    /// These two count from 1.
    static Cell rowColumnFromIndex(int index, int columns);
    static constexpr int indexFrom2DArray(int column, int row, int columns) { return (row - 1) * columns + column; }
    /// These two count from 0.
    static constexpr int indexFromPosition(int column, int row, int columns) { return row * columns + column; }
    static Cell positionFromIndex(int index, int columns);

    /// The x and y scales that give something the wanted size. With one side given, it keeps its proportions.
    static Point calculateScaleToFit(Size size, std::optional<float> width, std::optional<float> height = {});
    static Point calculateScaleToFit(const platform::DisplayObject& object, std::optional<float> width,
                                     std::optional<float> height = {});
};

} // namespace brondel
