#pragma once

#include "platform/display/Paint.hpp"
#include "platform/render/Transform.hpp"

#include <array>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace platform::render {

Colour mix(Colour from, Colour to, float share);

struct Box {
    Bounds bounds;
    float cornerRadius = 0;

    bool operator==(const Box&) const = default;
};

struct Contour {
    std::shared_ptr<const std::vector<Point>> points;
    bool isClosed = true;

    bool operator==(const Contour&) const = default;
};

/// One square of a swarm, showing the whole texture.
struct Speck {
    Point centre;
    float size = 0;
    float rotation = 0;
    Colour colour;
};

using Swarm = std::shared_ptr<const std::vector<Speck>>;
using Figure = std::variant<Box, Contour, Swarm>;

/// Stretched over the box around a figure.
struct Fill {
    /// Plain white when null.
    TexturePtr texture = {};
    /// The part of the texture that is shown, from 0 to 1.
    Bounds region = unitSquare;
    /// The tint runs from the first to the second, downwards or else to the right.
    std::array<Colour, 2> tint = {};
    bool isTintVertical = true;

    static Fill plain(Colour colour) { return {.tint = {colour, colour}}; }
    bool operator==(const Fill&) const = default;
};

/// GLSL that defines `vec4 shade(vec2 uv, vec4 tint)`, with what an `EffectDefinition` may use.
struct Kernel {
    std::string name;
    std::string source;
    bool readsTime = false;
    /// It mixes the channels of each pixel by itself, so that shading the parts of a picture shades the whole.
    bool isColourFilter = false;
};

struct Shading {
    /// The fill as it stands when null.
    const Kernel* kernel = nullptr;
    std::array<float, 4> parameters = {};
    /// In seconds. Without one, a kernel sees the time at which it happens to be drawn.
    std::optional<float> time = {};

    bool operator==(const Shading&) const = default;
};

struct Stencil {
    TexturePtr texture;
    /// Where the texture's unit square lies.
    Transform placement;

    bool operator==(const Stencil&) const = default;
};

/// One figure to draw. All that it points to is immutable, so equal commands give equal pixels, now or later.
struct DrawCommand {
    Figure figure;
    Fill fill = {};
    /// Above 0, the figure's edge is drawn instead of its inside.
    float strokeWidth = 0;
    Shading shading = {};
    BlendMode blendMode = BlendMode::Normal;
    /// Takes the figure to the list's coordinates, in which the clip and the stencils are given.
    Transform transform = {};
    std::optional<Bounds> clip = {};
    std::vector<Stencil> stencils = {};

    /// The box around whatever the command touches.
    Bounds reach() const;
    /// The same, were there no clip.
    Bounds unclippedReach() const;
    bool operator==(const DrawCommand&) const = default;
};

/// Drawn in order, the last on top.
using DrawList = std::vector<DrawCommand>;

/// A box outside which the two lists look the same; nothing if they are equal.
std::optional<Bounds> difference(const DrawList& before, const DrawList& after);

} // namespace platform::render
