#pragma once

#include <string_view>

namespace platform {

/// Maps a tween's progress to the share of the way covered, both from 0 to 1.
struct Easing {
    enum class Curve { Linear, Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Back, Elastic, Bounce, Loop };
    enum class Shape { In, Out, InOut, OutIn };

    Curve curve = Curve::Linear;
    Shape shape = Shape::In;

    /// "inOutQuad", "outBack", "continuousLoop" and so on. An unknown name is linear.
    static Easing named(std::string_view name);

    float operator()(float progress) const;
};

namespace easing {
inline constexpr Easing linear{};
inline constexpr Easing inQuad{Easing::Curve::Quad, Easing::Shape::In};
inline constexpr Easing outQuad{Easing::Curve::Quad, Easing::Shape::Out};
inline constexpr Easing inOutQuad{Easing::Curve::Quad, Easing::Shape::InOut};
inline constexpr Easing inOutSine{Easing::Curve::Sine, Easing::Shape::InOut};
inline constexpr Easing inExpo{Easing::Curve::Expo, Easing::Shape::In};
inline constexpr Easing outExpo{Easing::Curve::Expo, Easing::Shape::Out};
inline constexpr Easing inOutExpo{Easing::Curve::Expo, Easing::Shape::InOut};
inline constexpr Easing inBack{Easing::Curve::Back, Easing::Shape::In};
inline constexpr Easing outBack{Easing::Curve::Back, Easing::Shape::Out};
inline constexpr Easing outBounce{Easing::Curve::Bounce, Easing::Shape::Out};
/// There and back again.
inline constexpr Easing continuousLoop{Easing::Curve::Loop, Easing::Shape::In};
} // namespace easing

} // namespace platform
