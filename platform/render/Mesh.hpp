#pragma once

#include "platform/render/DrawList.hpp"

#include <cstdint>

namespace platform::render {

/// Triangles in pixels. Edges are anti-aliased by a fringe, one pixel wide, that fades to nothing.
struct Mesh {
    struct Vertex {
        Point position;
        Point uv;
        /// Premultiplied.
        Colour colour;
    };

    /// How far the corner of a stroke may stand out, in half widths.
    static constexpr float mitreLimit = 2;

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;

    void add(const DrawCommand& command, const Transform& toPixels);
};

/// The width of a stroke after a transform. It is the same all round, also on a stretched figure.
float strokeThickness(float strokeWidth, const Transform& transform);

/// The pixels of a command that is an upright, square-cornered box. It has no fringe, so neighbours leave no seam.
std::optional<Bounds> crispBoxOf(const DrawCommand& command, const Transform& toPixels);

} // namespace platform::render
