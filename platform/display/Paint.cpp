/*
 * Keeps the bytes of an in-memory bitmap, hands them to the renderer as a texture, and looks up
 * the boxes of numbered sheet frames. Writes go straight to the bytes, while the texture is made
 * on first request and then kept, so a write made after that shows only once invalidate() has
 * dropped the texture.
 */
#include "platform/display/Paint.hpp"

#include "platform/render/Texture.hpp"

#include <algorithm>
#include <cmath>

namespace platform {

// The bytes are sized from the clamped _size, not from the argument, which relies on _size being
// declared before _bytes.
Bitmap::Bitmap(PixelSize size)
    : _size{std::clamp(size.width, 0, render::maxImageSide), std::clamp(size.height, 0, render::maxImageSide)},
      _bytes(render::areaOf(_size) * sizeof(render::Rgba)) {}

void Bitmap::setPixel(int x, int y, Colour colour) {
    if (std::optional<std::size_t> offset = offsetOf(x, y))
        for (const float channel : {colour.r, colour.g, colour.b, colour.a})
            _bytes[(*offset)++] = std::uint8_t(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

Colour Bitmap::pixel(int x, int y) const {
    const std::optional<std::size_t> offset = offsetOf(x, y);
    const auto channel = [&](std::size_t index) { return offset ? float(_bytes[*offset + index]) / 255 : 0; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void Bitmap::invalidate() {
    ++_revision;
    _texture.reset();
}

const TexturePtr& Bitmap::texture() {
    if (!_texture && !_bytes.empty()) {
        auto pixels = std::make_shared<const render::Pixels>(render::Pixels::fromStraight(_size, _bytes));
        _texture = render::Texture::make(_size, [pixels] { return pixels; });
    }
    return _texture;
}

std::optional<std::size_t> Bitmap::offsetOf(int x, int y) const {
    if (x < 0 || y < 0 || x >= _size.width || y >= _size.height)
        return std::nullopt;
    // In a bitmap 10 wide, pixel (3, 2) is number 10 * 2 + 3 = 23, counted from 0.
    return (render::areaOf({_size.width, y}) + std::size_t(x)) * sizeof(render::Rgba);
}

std::optional<Bounds> ImageSheet::boundsOf(int frame) const {
    if (frame < 1 || std::size_t(frame) > frames.size())
        return std::nullopt;
    return frames[std::size_t(frame) - 1];
}

} // namespace platform
