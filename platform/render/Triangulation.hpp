#pragma once

#include "platform/base/Geometry.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace platform::render {

/// Cuts a simple polygon, concave or not, into triangles: three indices into `ring` for each.
std::vector<std::uint32_t> triangulate(std::span<const Point> ring);

} // namespace platform::render
