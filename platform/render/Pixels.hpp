#pragma once

#include "platform/base/Geometry.hpp"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace platform::render {

/// The longest side of any picture that is loaded or drawn off screen.
inline constexpr int maxImageSide = 8192;

constexpr std::size_t areaOf(PixelSize size) {
    return std::size_t(size.width) * std::size_t(size.height);
}

/// The pixels that an area takes up at a density, within what a picture can have.
PixelSize pixelsFor(Size size, float pixelsPerUnit);

struct Rgba {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;
};

/// A picture in memory: rows from the top, colours premultiplied by their alpha.
struct Pixels {
    PixelSize size;
    std::vector<Rgba> data;

    Pixels() = default;
    explicit Pixels(PixelSize pixelSize) : size(pixelSize), data(areaOf(pixelSize)) {}
    /// From four bytes a pixel that are not premultiplied.
    static Pixels fromStraight(PixelSize size, std::span<const std::uint8_t> bytes);

    Rgba& at(int x, int y) { return data[indexOf(x, y)]; }
    const Rgba& at(int x, int y) const { return data[indexOf(x, y)]; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < size.width && y < size.height; }
    bool isOpaque() const;

private:
    std::size_t indexOf(int x, int y) const { return areaOf({size.width, y}) + std::size_t(x); }
};

/// Half as wide and as high, never less than one pixel: each pixel the mean of the two by two that it stands for, as
/// a mipmap's next level. An odd last row or column is left out.
Pixels halved(const Pixels& pixels);

Rgba premultiplied(Rgba straight);
Rgba unpremultiplied(Rgba pixel);

} // namespace platform::render
