/*
 * Implements the angle, polygon, collision and scaling arithmetic of `Maths`, all of it stateless.
 * Angles pass through `wrapDegrees`, which the signed ranges are built on, and polygons through
 * `forEachEdge`, which supplies the closing edge. The rectangle functions rotate their corners
 * first and then reuse the polygon test.
 */
#include "mivra/libs/maths/Maths.hpp"

#include "platform/display/DisplayObject.hpp"

#include <algorithm>
#include <cmath>

namespace brondel {
namespace {

using platform::Point;

/// In [0, 360).
float wrapDegrees(float degrees) {
    // `fmod` keeps the sign, so -90 stays -90 and becomes 270 below. The second `fmod` there is
    // for tiny negatives: -0.000001 + 360 rounds to 360 as a float and has to become 0.
    const float remainder = std::fmod(degrees, 360.0f);
    return remainder < 0 ? std::fmod(remainder + 360, 360.0f) : remainder;
}

// Starts with the edge from the last point to the first, so callers need not repeat a point. An
// empty polygon has no visits, and `back` is not reached.
template <class Visitor>
void forEachEdge(std::span<const Point> polygon, Visitor visit) {
    for (std::size_t i = 0; i < polygon.size(); ++i)
        visit(i == 0 ? polygon.back() : polygon[i - 1], polygon[i]);
}

} // namespace

Point Maths::vectorFromAngle(float degrees) {
    return {std::sin(degToRad(degrees)), -std::cos(degToRad(degrees))};
}

float Maths::angleBetweenVectors(Point from, Point to) {
    // `atan2` counts from the x axis, and clockwise because y grows downwards; the 90 moves zero
    // to straight up. Equal points give 90.
    const double radians = std::atan2(double(to.y) - from.y, double(to.x) - from.x);
    return wrapDegrees(static_cast<float>(radians * 180 / std::numbers::pi + 90));
}

float Maths::limitedAngleBetweenVectors(Point from, Point to, float base, float limit) {
    // The difference is normalised before it is clamped, so the short way round counts. From base
    // 350 to direction 10.5 it is -340, then 20; a limit of 15 gives 365, as the sum is not
    // wrapped again.
    return base + clamp(normaliseAngle(std::floor(angleBetweenVectors(from, to) - base)), -limit, limit);
}

float Maths::differenceBetweenAngles(float a, float b) {
    // Adding 180 before the wrap and taking it off after centres the range on zero: 10 and 350
    // give -160, then 200, then 20.
    return wrapDegrees(a - b + 180) - 180;
}

float Maths::normaliseAngle(float degrees) {
    const float wrapped = wrapDegrees(degrees);
    return wrapped > 180 ? wrapped - 360 : wrapped;
}

float Maths::limitRotation(float reference, float angle, float limit) {
    // Taken the short way round: reference 10 and angle 300 differ by 70, so a limit of 30 gives
    // -20. Within the limit the angle comes back unwrapped.
    const float difference = normaliseAngle(reference - angle);
    if (difference > limit)
        return reference - limit;
    return difference < -limit ? reference + limit : angle;
}

bool Maths::pointInPolygon(Point point, std::span<const Point> vertices) {
    bool isInside = false;
    forEachEdge(vertices, [&](Point a, Point b) {
        // Counts the edges crossed to the left of the point. The comparison is strict at both
        // ends, so a corner at the point's height is not counted twice in passing, and level edges
        // are left out, which keeps the division below from having a zero divisor.
        const bool spansHeight = (a.y < point.y) != (b.y < point.y);
        if (spansHeight && lerp(b.x, a.x, (point.y - b.y) / (a.y - b.y)) < point.x)
            isInside = !isInside;
    });
    return isInside;
}

bool Maths::pointInRotatedRectangle(Point point, Point centre, Size size, float degrees) {
    return pointInPolygon(point, getCornersOfRotatedRectangle(centre, size, degrees));
}

bool Maths::pointInCircle(Point point, Point centre, float radius) {
    return distanceBetweenVectorsSquared(point, centre) <= radius * radius;
}

bool Maths::haveCirclesCollided(Point centre1, Point centre2, float radius1, float radius2) {
    return distanceBetweenVectors(centre1, centre2) < radius1 + radius2;
}

bool Maths::haveRectanglesCollided(const Bounds& a, const Bounds& b) {
    return a.xMin <= b.xMax && b.xMin <= a.xMax && a.yMin <= b.yMax && b.yMin <= a.yMax;
}

bool Maths::hasCircleCollidedWithRectangle(Point centre, float radius, const Bounds& bounds) {
    // A centre inside the rectangle is its own nearest point, at distance 0.
    const Point nearest{clamp(centre.x, bounds.xMin, bounds.xMax), clamp(centre.y, bounds.yMin, bounds.yMax)};
    return distanceBetweenVectorsSquared(centre, nearest) < radius * radius;
}

std::array<Point, 4> Maths::getCornersOfRotatedRectangle(Point centre, Size size, float degrees) {
    const Corners corners = calculateCornersOfRectangle(centre, size, degrees);
    // In order around the rim, as `pointInPolygon` needs; the fields of `Corners` are declared in
    // another order, which would cross the edges.
    return {corners.topLeft, corners.topRight, corners.bottomRight, corners.bottomLeft};
}

Maths::Corners Maths::calculateCornersOfRectangle(Point centre, Size size, float degrees) {
    // Only the two half sides are rotated, and the corners are sums of them. The names follow the
    // unrotated rectangle: at 90 degrees `topLeft` lies at the top right.
    const Point right = rotatePoint({size.width / 2, 0}, degToRad(degrees));
    const Point down = rotatePoint({0, size.height / 2}, degToRad(degrees));
    return {centre - right - down, centre + right - down, centre - right + down, centre + right + down};
}

Maths::Corners Maths::calculateCornersOfRectangle(const platform::DisplayObject& object) {
    return calculateCornersOfRectangle(object.position(), object.size(), object.rotation);
}

float Maths::areaOfPolygon(std::span<const Point> points) {
    float twiceTheArea = 0;
    // Shoelace formula: the unit square run clockwise from the origin sums to 2, so its area is 1.
    // The sign flips with the direction.
    forEachEdge(points, [&](Point a, Point b) { twiceTheArea += crossProduct(a, b); });
    return twiceTheArea / 2;
}

Point Maths::centreOfPolygon(std::span<const Point> points) {
    Point moment;
    Point mean;
    forEachEdge(points, [&](Point a, Point b) {
        moment += (a + b) * crossProduct(a, b);
        mean += b / static_cast<float>(points.size());
    });
    const float area = areaOfPolygon(points);
    // Moment and area change sign together, so the direction of the points does not matter. For
    // that unit square it is (3, 3) / 6.
    return area == 0 ? mean : moment / (6 * area);
}

Point Maths::limitPositionToCircle(Point point, Point centre, float radius) {
    return pointInCircle(point, centre, radius) ? point : centre + vectorNormalise(point - centre) * radius;
}

Point Maths::rotatePoint(Point point, float radians, Point pivot) {
    const Point d = point - pivot;
    const float cos = std::cos(radians);
    const float sin = std::sin(radians);
    // Clockwise on screen, since y grows downwards: (1, 0) turned by a quarter becomes (0, 1).
    return pivot + Point{d.x * cos - d.y * sin, d.x * sin + d.y * cos};
}

float Maths::vectorMagnitude(Point vector) {
    return std::hypot(vector.x, vector.y);
}

Point Maths::vectorNormalise(Point vector) {
    const float length = vectorMagnitude(vector);
    return length == 0 ? vector : vector / length;
}

double Maths::round(double value, int decimals) {
    const double power = std::pow(10.0, decimals);
    return std::floor(value * power + 0.5) / power;
}

float Maths::roundTo(float value, float step) {
    // `floor` also goes down for negatives: -7 with step 5 gives -10.
    return step == 0 ? value : step * std::floor(value / step);
}

float Maths::normalise(float value, float min, float max) {
    return std::min(normaliseAcrossRanges(value, min, max, 0, 1), 1.0f);
}

float Maths::normaliseAcrossRanges(float value, float inMin, float inMax, float outMin, float outMax) {
    return inMin == inMax ? outMin : (value - inMin) * (outMax - outMin) / (inMax - inMin) + outMin;
}

bool Maths::isNan(double value) {
    return std::isnan(value);
}

bool Maths::isEven(double number) {
    // An odd negative leaves -1, so the test is against 0, not 1.
    return std::fmod(number, 2) == 0;
}

Maths::Cell Maths::rowColumnFromIndex(int index, int columns) {
    // Shifts to counting from 0 and back: index 4 in 3 columns is row 2, column 1.
    const Cell cell = positionFromIndex(index - 1, columns);
    return {cell.row + 1, cell.column + 1};
}

Maths::Cell Maths::positionFromIndex(int index, int columns) {
    if (columns == 0)
        return {};
    // Rounds down rather than towards zero, so index -1 in 3 columns is row -1, column 2.
    const int row = static_cast<int>(std::floor(double(index) / columns));
    return {row, index - row * columns};
}

Point Maths::calculateScaleToFit(Size size, std::optional<float> width, std::optional<float> height) {
    const auto scale = [](std::optional<float> wanted, float own) {
        return wanted && own != 0 ? std::optional(*wanted / own) : std::nullopt;
    };
    const std::optional<float> x = scale(width, size.width);
    const std::optional<float> y = scale(height, size.height);
    // A side that is not wanted, or whose own size is 0, borrows the other's scale: 100 x 50 at
    // width 200 gives (2, 2). With neither, the scale is 1.
    return {x.value_or(y.value_or(1)), y.value_or(x.value_or(1))};
}

Point Maths::calculateScaleToFit(const platform::DisplayObject& object, std::optional<float> width,
                                 std::optional<float> height) {
    return calculateScaleToFit(object.size(), width, height);
}

} // namespace brondel
