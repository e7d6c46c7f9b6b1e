#include "platform/render/Pixels.hpp"

#include <algorithm>
#include <cmath>

namespace platform::render {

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

Rgba premultiplied(Rgba straight) {
    if (straight.alpha == 255)
        return straight;
    const auto scale = [&](int channel) { return std::uint8_t((channel * straight.alpha + 127) / 255); };
    return {scale(straight.red), scale(straight.green), scale(straight.blue), straight.alpha};
}

Rgba unpremultiplied(Rgba pixel) {
    if (pixel.alpha == 0 || pixel.alpha == 255)
        return pixel;
    const auto scale = [&](int channel) {
        return std::uint8_t(std::min(255, (channel * 255 + pixel.alpha / 2) / pixel.alpha));
    };
    return {scale(pixel.red), scale(pixel.green), scale(pixel.blue), pixel.alpha};
}

} // namespace platform::render
