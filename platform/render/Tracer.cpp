/*
 * Turns a picture's alpha into a polygon. It scans for top edges not yet walked, follows each one
 * round its patch or hole, keeps the ring with the largest positive area, and thins that ring out
 * within the tolerance.
 */
#include "platform/render/Tracer.hpp"

#include "platform/render/Transform.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::render {
namespace {

/// Fainter pixels are the haze around a shape rather than part of it.
constexpr std::uint8_t leastAlpha = 16;

/// Walks along the cracks between visible and clear pixels, keeping the visible ones on its right.
class EdgeWalker {
public:
    explicit EdgeWalker(const Pixels& pixels) : _pixels(pixels), _hasWalkedTop(pixels.data.size()) {}

    bool isOnNewEdge(int x, int y) const {
        // Marked tops keep the scan from walking the same ring again from each of its other top
        // edges.
        return isVisible(x, y) && !isVisible(x, y - 1) && !_hasWalkedTop[index(x, y)];
    }

    /// The corners of the edge that runs along the top of a pixel.
    std::vector<Point> walk(const int startX, const int startY) {
        std::vector<Point> corners;
        int x = startX, y = startY, dx = 1, dy = 0;
        do {
            if (dx == 1)
                _hasWalkedTop[index(x, y)] = true;
            x += dx;
            y += dy;
            // These are the two pixels beyond the corner just reached. Heading right at (5, 3),
            // they are (5, 2) on the left and (5, 3) on the right. The halved sums are 0 or -2, so
            // the division is exact.
            const bool isLeftAhead = isVisible(x + (dx + dy - 1) / 2, y + (dy - dx - 1) / 2);
            const bool isRightAhead = isVisible(x + (dx - dy - 1) / 2, y + (dy + dx - 1) / 2);
            // The left is asked first, so pixels that touch only at a corner belong to one patch.
            if (isLeftAhead || !isRightAhead) {
                const int turn = isLeftAhead ? -1 : 1;
                dx = -turn * std::exchange(dy, turn * dx);
                corners.push_back({float(x), float(y)});
            }
        } while (x != startX || y != startY || dx != 1);
        return corners;
    }

private:
    bool isVisible(int x, int y) const { return _pixels.contains(x, y) && _pixels.at(x, y).alpha >= leastAlpha; }
    std::size_t index(int x, int y) const { return areaOf({_pixels.size.width, y}) + std::size_t(x); }

    const Pixels& _pixels;
    std::vector<bool> _hasWalkedTop;
};

/// Appends as few of the path's points, all but its last, as keep within the tolerance.
void simplify(std::span<const Point> path, float tolerance, std::vector<Point>& kept) {
    const Point start = path.front();
    const Point chord = path.back() - start;
    const auto distance = [&](Point point) {
        const float share =
            chord == Point{} ? 0 : std::clamp(dot(point - start, chord) / dot(chord, chord), 0.0f, 1.0f);
        return length(point - start - chord * share);
    };
    const auto farthest = std::ranges::max_element(path, {}, distance);
    // Both ends are at distance 0, so with a tolerance of at least 0 a split falls strictly
    // between them and the recursion ends.
    if (distance(*farthest) <= tolerance)
        return kept.push_back(start);
    simplify({path.begin(), farthest + 1}, tolerance, kept);
    // The split point opens this half and was left out of the first, so it is kept once.
    simplify({farthest, path.end()}, tolerance, kept);
}

} // namespace

std::vector<Point> traceOutline(const Pixels& pixels, float tolerance) {
    EdgeWalker walker(pixels);
    std::vector<Point> largest;
    float largestArea = 0;
    for (int y = 0; y < pixels.size.height; ++y) {
        for (int x = 0; x < pixels.size.width; ++x) {
            if (!walker.isOnNewEdge(x, y))
                continue;
            std::vector<Point> ring = walker.walk(x, y);
            // Rings around holes run the other way and have a negative area, so they never win.
            if (const float area = signedArea(ring); area > largestArea) {
                largest = std::move(ring);
                largestArea = area;
            }
        }
    }
    if (largest.empty())
        return {};

    std::vector<Point> path = largest;
    // Closing the ring makes the chord a single point, so the first split is at the corner
    // farthest from the start.
    path.push_back(path.front());
    std::vector<Point> outline;
    simplify(path, std::max(tolerance, 0.0f), outline);
    // A coarse tolerance can leave fewer than three points. A 10 by 10 square at tolerance 8
    // shrinks to two opposite corners, as the others lie 7.1 from the diagonal; the full ring is
    // given instead.
    return outline.size() >= 3 ? outline : largest;
}

} // namespace platform::render
