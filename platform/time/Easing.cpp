/*
 * Turns progress into eased progress. Each curve is written once, in its "in" form, and the shapes
 * are derived from it by mirroring and by joining two halves. Names are resolved by trying each
 * pairing of a shape prefix with a curve suffix.
 */
#include "platform/time/Easing.hpp"

#include <cmath>
#include <numbers>
#include <utility>

namespace platform {
namespace {

using Curve = Easing::Curve;
using Shape = Easing::Shape;

// The order does not matter: "in" also begins "inOutQuad", but the rest, "OutQuad", is no curve's
// name.
constexpr std::pair<std::string_view, Shape> shapeNames[] = {
    {"inOut", Shape::InOut}, {"outIn", Shape::OutIn}, {"in", Shape::In}, {"out", Shape::Out}};

constexpr std::pair<std::string_view, Curve> curveNames[] = {
    {"Sine", Curve::Sine},       {"Quad", Curve::Quad},    {"Cubic", Curve::Cubic}, {"Quart", Curve::Quart},
    {"Quint", Curve::Quint},     {"Expo", Curve::Expo},    {"Circ", Curve::Circ},   {"Back", Curve::Back},
    {"Elastic", Curve::Elastic}, {"Bounce", Curve::Bounce}};

/// A ball dropped at 0 that comes to rest at 1, each bounce a quarter as high as the one before.
float bounce(float t) {
    // The arcs span 1, 1, 0.5 and 0.25 in `x`, 2.75 in all.
    const float x = t * 2.75f;
    const auto arc = [x](float centre, float halfWidth) {
        return 1 - halfWidth * halfWidth + (x - centre) * (x - centre);
    };
    // Neighbouring arcs meet at 1, and their low points are 0, 0.75, 0.9375 and 0.984375.
    return x < 1 ? arc(0, 1) : x < 2 ? arc(1.5f, 0.5f) : x < 2.5f ? arc(2.25f, 0.25f) : arc(2.625f, 0.125f);
}

float easeIn(Curve curve, float t) {
    constexpr float pi = std::numbers::pi_v<float>;
    constexpr float overshoot = 1.70158f;

    // Handled before the end points are pinned, because the loop is back at 0 when progress is 1.
    if (curve == Curve::Loop)
        return 1 - std::abs(2 * t - 1);
    // Pins both ends exactly; the exponential alone would start near 0.001 instead of 0.
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;

    switch (curve) {
    case Curve::Sine:
        return 1 - std::cos(t * pi / 2);
    case Curve::Quad:
        return t * t;
    case Curve::Cubic:
        return t * t * t;
    case Curve::Quart:
        return t * t * t * t;
    case Curve::Quint:
        return t * t * t * t * t;
    case Curve::Expo:
        return std::exp2(10 * (t - 1));
    case Curve::Circ:
        return 1 - std::sqrt(1 - t * t);
    case Curve::Back:
        // Dips below 0 before it rises: about -0.088 at t = 0.5.
        return t * t * ((overshoot + 1) * t - overshoot);
    case Curve::Elastic:
        return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi / 0.3f);
    case Curve::Bounce:
        return 1 - bounce(1 - t);
    default:
        return t;
    }
}

} // namespace

Easing Easing::named(std::string_view name) {
    // This name has no shape prefix, so the search below would miss it.
    if (name == "continuousLoop")
        return easing::continuousLoop;
    for (const auto& [prefix, shape] : shapeNames)
        for (const auto& [suffix, curve] : curveNames)
            if (name.starts_with(prefix) && name.substr(prefix.size()) == suffix)
                return {curve, shape};
    return easing::linear;
}

float Easing::operator()(float progress) const {
    const auto in = [this](float t) { return easeIn(curve, t); };
    // The curve turned half round: quadratic "in" gives 0.25 at 0.5, and "out" gives 0.75.
    const auto out = [this](float t) { return 1 - easeIn(curve, 1 - t); };
    // Each half runs at double speed over half the way. Quadratic InOut gives 0.125 at 0.25 and
    // 0.875 at 0.75.
    const auto join = [progress](auto first, auto second) {
        return progress < 0.5f ? first(2 * progress) / 2 : (1 + second(2 * progress - 1)) / 2;
    };

    switch (shape) {
    case Shape::Out:
        return out(progress);
    case Shape::InOut:
        return join(in, out);
    case Shape::OutIn:
        return join(out, in);
    default:
        return in(progress);
    }
}

} // namespace platform
