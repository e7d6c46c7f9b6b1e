/*
 * Blurs a picture in three nested draws: a plain one that shrinks it, then one pass along each
 * axis, which for a Gaussian equals a blur in both at once. Each draw goes into a recording
 * texture that the next one takes as its fill.
 */
#include "platform/render/Blur.hpp"

#include "platform/render/Canvas.hpp"
#include "platform/render/Texture.hpp"

#include <algorithm>
#include <cmath>

namespace platform::render {
namespace {

/// The deviation of the kernel, in steps.
constexpr float kernelDeviation = 2;

// Eleven steps in six samples: linear filtering weighs two neighbours at once.
const Kernel blurPass{"blur", R"(
vec4 shade(vec2 uv, vec4 tint) {
    vec2 stride = parameters.xy;
    return 0.2774 * (source(uv - 0.638 * stride) + source(uv + 0.638 * stride))
         + 0.1868 * (source(uv - 2.349 * stride) + source(uv + 2.349 * stride))
         + 0.0358 * (source(uv - 4.245 * stride) + source(uv + 4.245 * stride));
})"};

TexturePtr pass(const TexturePtr& source, PixelSize size, Shading shading) {
    const Bounds area = boundsOf(source->size);
    Canvas canvas(1, 0);
    canvas.draw({}, {.figure = Box{area}, .fill = {source}, .shading = shading});
    return Texture::make(size, Recording{std::move(canvas.commands), area});
}

} // namespace

TexturePtr blurred(const TexturePtr& source, Point deviation) {
    const Point stride = deviation / kernelDeviation;
    // One step is one texel of the result: a deviation of 0.02 gives a stride of 0.01 and so 100
    // texels, if the source has more. A share of 0 keeps the source's side and never divides.
    const auto texelsFor = [](float share, int most) {
        return share * float(most) > 1 ? std::max(1, int(std::lround(1 / share))) : most;
    };
    const PixelSize size{texelsFor(stride.x, source->size.width), texelsFor(stride.y, source->size.height)};
    const TexturePtr small = pass(source, size, {});
    return pass(pass(small, size, {&blurPass, {stride.x, 0}}), size, {&blurPass, {0, stride.y}});
}

} // namespace platform::render
