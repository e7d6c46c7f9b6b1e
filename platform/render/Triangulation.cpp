/*
 * Cuts ears off the ring until fewer than three corners remain, so n points give n - 2 triangles.
 * It works on a list of indices and leaves the points alone.
 */
#include "platform/render/Triangulation.hpp"

#include "platform/render/Transform.hpp"

#include <algorithm>
#include <numeric>

namespace platform::render {

std::vector<std::uint32_t> triangulate(std::span<const Point> ring) {
    std::vector<std::uint32_t> corners(ring.size());
    std::iota(corners.begin(), corners.end(), 0U);
    // The ear test expects clockwise corners. Reversing the indices is enough, and they still
    // refer to `ring`.
    if (signedArea(ring) < 0)
        std::ranges::reverse(corners);

    const auto isEar = [&](Point a, Point b, Point c) {
        // An ear bends outwards or is straight and holds no other corner, not even on its border.
        // Points equal to its own corners do not count, so repeated points cannot block it.
        return cross(b - a, c - b) >= 0 && std::ranges::none_of(corners, [&](std::uint32_t corner) {
                   const Point p = ring[corner];
                   return p != a && p != b && p != c && cross(b - a, p - a) >= 0 && cross(c - b, p - b) >= 0 &&
                          cross(a - c, p - c) >= 0;
               });
    };

    std::vector<std::uint32_t> triangles;
    for (std::size_t at = 0, misses = 0; corners.size() >= 3;) {
        const std::size_t count = corners.size();
        at %= count;
        const std::uint32_t a = corners[(at + count - 1) % count];
        const std::uint32_t b = corners[at];
        const std::uint32_t c = corners[(at + 1) % count];
        // A ring that crosses itself may have no ear; then any corner has to do.
        if (isEar(ring[a], ring[b], ring[c]) || ++misses > count) {
            triangles.insert(triangles.end(), {a, b, c});
            corners.erase(corners.begin() + std::ptrdiff_t(at));
            misses = 0;
        } else {
            // After a cut `at` already names the next corner, so it moves on only after a miss.
            ++at;
        }
    }
    return triangles;
}

} // namespace platform::render
