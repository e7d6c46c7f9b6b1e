/*
 * Finds the shader kernel for an effect's name and fills its parameter slots. Built-in and custom
 * effects share one table, in which custom names carry a prefix. Entries point to kernels in a
 * deque that keeps their addresses as it grows, so redefining an effect leaves older draw lists
 * intact. Blurs have no kernel here and are answered by `blurOf` as a deviation per axis.
 */
#include "platform/display/EffectLibrary.hpp"

#include "platform/base/Log.hpp"

#include <algorithm>

namespace platform {
namespace {

constexpr std::string_view customPrefix = "filter.custom.";
constexpr std::string_view pixelate = "filter.pixelate";

/// Effects count in the pixels of an "@2x" picture, so that they look the same in every window.
constexpr float unitsPerEffectPixel = 0.5f;

// The colour filters come after the tint, so that they change plain shapes and text as well.
constexpr const char* grayscaleKernel = R"(
vec4 shade(vec2 uv, vec4 tint) {
    vec4 colour = source(uv) * tint;
    return vec4(vec3(dot(colour.rgb, vec3(0.299, 0.587, 0.114))), colour.a);
})";

// With the vector on the left, each three numbers are the weights for one output channel. White
// gives a red of 1.351, and the `min` cuts it to the alpha, which premultiplied colour must not
// exceed.
constexpr const char* sepiaKernel = R"(
vec4 shade(vec2 uv, vec4 tint) {
    vec4 colour = source(uv) * tint;
    vec3 sepia = colour.rgb * mat3(0.393, 0.769, 0.189, 0.349, 0.686, 0.168, 0.272, 0.534, 0.131);
    return vec4(mix(colour.rgb, min(sepia, colour.a), parameters.x), colour.a);
})";

// Each point reads the centre of its block, in texture coordinates: with blocks of 0.1, 0.37 falls
// in block 3 and reads 0.35.
constexpr const char* pixelateKernel = R"(
vec4 shade(vec2 uv, vec4 tint) {
    vec2 block = parameters.xy;
    return source((floor(uv / block) + 0.5) * block) * tint;
})";

// A custom source has to define `kernel(uv)`; this adds the `shade` that calls it and applies the
// tint. The leading line break keeps it apart from a comment on the source's last line.
constexpr const char* customKernelEnd = "\nvec4 shade(vec2 uv, vec4 tint) { return kernel(uv) * tint; }";

float parameterOf(const Effect& effect, std::string_view name, float fallback) {
    const auto found = effect.parameters.find(name);
    return found == effect.parameters.end() ? fallback : found->second;
}

/// A bell curve that is cut off at the width of its kernel spreads no further than a box of that width.
float deviationOf(const Effect& effect, std::string_view blurSize, std::string_view sigma) {
    constexpr float defaultBlurSize = 8;
    constexpr float defaultSigma = 128;
    constexpr float deviationOfBox = 0.29f;
    // By default the box wins: 8 * 0.29 = 2.32 pixels against 128, which makes 1.16 units.
    const float pixels = std::min(parameterOf(effect, blurSize, defaultBlurSize) * deviationOfBox,
                                  parameterOf(effect, sigma, defaultSigma));
    return std::max(pixels, 0.0f) * unitsPerEffectPixel;
}

} // namespace

EffectLibrary::EffectLibrary(Log& log) : _log(log) {
    add({.name = "filter.grayscale", .source = grayscaleKernel, .isColourFilter = true}, {});
    add({.name = "filter.sepia", .source = sepiaKernel, .isColourFilter = true}, {{"intensity", 1}});
    add({std::string(pixelate), pixelateKernel}, {{"numPixels", 4}});
}

void EffectLibrary::define(const EffectDefinition& definition) {
    add({std::string(customPrefix) + definition.name, definition.kernel + customKernelEnd, true}, definition.parameters,
        definition.isTimeDependent);
}

// Tries the full name, then the name with the custom prefix, then the blurs, which are not in the
// table.
bool EffectLibrary::has(std::string_view name) const {
    return _entries.contains(name) || _entries.contains(std::string(customPrefix).append(name)) ||
           blurOf({std::string(name)});
}

render::Shading EffectLibrary::shadingFor(const Effect& effect, Size size, float time) {
    const auto found = _entries.find(effect.name);
    if (found == _entries.end()) {
        // `insert` succeeds once per name, so an effect used in every frame is logged a single
        // time.
        if (_reported.insert(effect.name).second)
            _log.warning("There is no effect {}.", effect.name);
        return {};
    }

    const auto& [kernel, parameters, isTimeDependent] = found->second;
    // Time is left out for other effects, so their shading does not differ from frame to frame.
    render::Shading shading{.kernel = kernel, .time = isTimeDependent ? std::optional(time) : std::nullopt};
    // Slots are filled in the order of the definition, and parameters beyond the last slot are
    // dropped.
    for (std::size_t i = 0; i < std::min(parameters.size(), shading.parameters.size()); ++i)
        shading.parameters[i] = parameterOf(effect, parameters[i].name, parameters[i].defaultValue);
    if (effect.name == pixelate) {
        // The shader wants blocks as fractions of the texture: 4 pixels are 2 units, so 100 by 50
        // units gives 0.02 and 0.04. The minimum of 1 keeps it from dividing by zero.
        const float block = std::max(shading.parameters[0], 1.0f) * unitsPerEffectPixel;
        shading.parameters = {block / size.width, block / size.height};
    }
    return shading;
}

std::optional<Point> EffectLibrary::blurOf(const Effect& effect) {
    if (effect.name != "filter.blur" && effect.name != "filter.blurGaussian")
        return std::nullopt;
    return Point{deviationOf(effect, "horizontal.blurSize", "horizontal.sigma"),
                 deviationOf(effect, "vertical.blurSize", "vertical.sigma")};
}

void EffectLibrary::add(render::Kernel kernel, std::vector<EffectDefinition::Parameter> parameters,
                        bool isTimeDependent) {
    Entry& entry = _entries[kernel.name];
    // A new entry starts with a null kernel. The same source under the same name keeps its kernel,
    // so repeated definitions do not grow the deque.
    const bool isKnown = entry.kernel && entry.kernel->source == kernel.source;
    entry = {isKnown ? entry.kernel : &_kernels.emplace_back(std::move(kernel)), std::move(parameters),
             isTimeDependent};
}

} // namespace platform
