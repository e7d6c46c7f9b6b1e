/*
 * Sizes pictures and converts their colours, rounding each channel to the nearest whole number.
 * Straight bytes enter through fromStraight, which premultiplies every pixel; halved and isOpaque
 * read that stored form, and unpremultiplied is the way back. Premultiplied channels can be
 * averaged one by one, since a transparent pixel has no colour to bleed into its neighbours.
 */
#include "platform/render/Pixels.hpp"

#include <algorithm>
#include <cmath>

namespace platform::render {

// The side is clamped before it is rounded, so the cast to int cannot overflow. Zero or NaN gives
// 1, as fmax passes over a NaN.
PixelSize pixelsFor(Size size, float pixelsPerUnit) {
    const auto side = [&](float units) {
        return int(std::lround(std::fmin(std::fmax(units * pixelsPerUnit, 1.0f), float(maxImageSide))));
    };
    return {side(size.width), side(size.height)};
}

Pixels Pixels::fromStraight(PixelSize size, std::span<const std::uint8_t> bytes) {
    Pixels pixels(size);
    for (std::size_t i = 0; i < pixels.data.size(); ++i)
        pixels.data[i] = premultiplied({bytes[4 * i], bytes[4 * i + 1], bytes[4 * i + 2], bytes[4 * i + 3]});
    return pixels;
}

bool Pixels::isOpaque() const {
    return std::ranges::all_of(data, [](Rgba pixel) { return pixel.alpha == 255; });
}

Pixels halved(const Pixels& pixels) {
    Pixels half({std::max(pixels.size.width / 2, 1), std::max(pixels.size.height / 2, 1)});
    // Clamping matters only for a side of one pixel, where 2 * x + 1 would fall outside; pixel 0
    // is then counted twice.
    const auto clampedX = [&](int x) { return std::min(x, pixels.size.width - 1); };
    const auto clampedY = [&](int y) { return std::min(y, pixels.size.height - 1); };
    for (int y = 0; y < half.size.height; ++y) {
        for (int x = 0; x < half.size.width; ++x) {
            const Rgba& a = pixels.at(clampedX(2 * x), clampedY(2 * y));
            const Rgba& b = pixels.at(clampedX(2 * x + 1), clampedY(2 * y));
            const Rgba& c = pixels.at(clampedX(2 * x), clampedY(2 * y + 1));
            const Rgba& d = pixels.at(clampedX(2 * x + 1), clampedY(2 * y + 1));
            const auto mean = [](int p, int q, int r, int s) { return std::uint8_t((p + q + r + s + 2) / 4); };
            half.at(x, y) = {mean(a.red, b.red, c.red, d.red), mean(a.green, b.green, c.green, d.green),
                             mean(a.blue, b.blue, c.blue, d.blue), mean(a.alpha, b.alpha, c.alpha, d.alpha)};
        }
    }
    return half;
}

Rgba premultiplied(Rgba straight) {
    if (straight.alpha == 255)
        return straight;
    const auto scale = [&](int channel) { return std::uint8_t((channel * straight.alpha + 127) / 255); };
    return {scale(straight.red), scale(straight.green), scale(straight.blue), straight.alpha};
}

Rgba unpremultiplied(Rgba pixel) {
    if (pixel.alpha == 0 || pixel.alpha == 255)
        return pixel;
    // Rounding loses a little: 200 at alpha 128 is stored as 100 and comes back as (25500 + 64) /
    // 128 = 199. The cap catches a channel greater than its alpha, which would wrap in a byte.
    const auto scale = [&](int channel) {
        return std::uint8_t(std::min(255, (channel * 255 + pixel.alpha / 2) / pixel.alpha));
    };
    return {scale(pixel.red), scale(pixel.green), scale(pixel.blue), pixel.alpha};
}

} // namespace platform::render
