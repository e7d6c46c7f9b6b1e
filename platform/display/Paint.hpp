#pragma once

#include "platform/base/Geometry.hpp"
#include "platform/files/Path.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <variant>
#include <vector>

namespace platform {

namespace render {
struct Texture;
}

/// A finished picture, such as the fill of a capture.
using TexturePtr = std::shared_ptr<const render::Texture>;

/// Pixels in memory that can be shown as a fill. RGBA, not premultiplied, top row first.
class Bitmap {
public:
    explicit Bitmap(PixelSize size);

    PixelSize size() const { return _size; }
    /// Counted from 0; a pixel outside the bitmap is ignored, and reads as clear.
    void setPixel(int x, int y, Colour colour);
    Colour pixel(int x, int y) const;
    std::span<std::uint8_t> bytes() { return _bytes; }
    std::span<const std::uint8_t> bytes() const { return _bytes; }

    /// Makes what has been written visible.
    void invalidate();
    std::uint64_t revision() const { return _revision; }

    /// The pixels of the current revision, fixed when they are first asked for.
    const TexturePtr& texture();

private:
    std::optional<std::size_t> offsetOf(int x, int y) const;

    PixelSize _size;
    std::vector<std::uint8_t> _bytes;
    std::uint64_t _revision = 0;
    TexturePtr _texture;
};

/// The frames of one picture, as boxes in its content units. Frames are numbered from 1.
struct ImageSheet {
    Path path;
    std::vector<Bounds> frames;

    /// Nothing for a number that is not a frame's.
    std::optional<Bounds> boundsOf(int frame) const;
};

struct SheetFrame {
    std::shared_ptr<const ImageSheet> sheet;
    int frame = 1;
};

struct Gradient {
    enum class Direction { Down, Up, Left, Right };

    Colour from;
    Colour to;
    Direction direction = Direction::Down;
};

/// What a shape is filled with, before its fill colour tints it. The first alternative is plain white.
using Paint = std::variant<std::monostate, Path, SheetFrame, std::shared_ptr<Bitmap>, Gradient, TexturePtr>;

/// A filter on a fill: "filter.grayscale", "filter.sepia" (intensity), "filter.pixelate" (numPixels),
/// "filter.blur", "filter.blurGaussian" (horizontal.blurSize, horizontal.sigma, and the same for vertical), or
/// "filter.custom." and the name of a defined effect.
struct Effect {
    std::string name;
    std::map<std::string, float, std::less<>> parameters = {};

    bool operator==(const Effect&) const = default;
};

/// A custom filter. Its kernel is GLSL ES 3.00 that defines `vec4 kernel(vec2 uv)`, and may use
/// `vec4 source(vec2 uv)`, `float time` (seconds), `vec2 texelSize` and `vec4 parameters` (in the order below).
struct EffectDefinition {
    struct Parameter {
        std::string name;
        float defaultValue = 0;
        float min = 0;
        float max = 1;
    };

    std::string name;
    /// Redrawn every frame.
    bool isTimeDependent = false;
    std::vector<Parameter> parameters = {};
    std::string kernel = {};
};

/// A picture centred on its object's origin: white shows the object, black and the outside hide it.
struct Mask {
    Path path;
    Point position = {};
    Point scale = {1, 1};
    float rotation = 0;
};

enum class BlendMode { Normal, Add, Multiply, Screen };

} // namespace platform
