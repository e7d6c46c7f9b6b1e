#pragma once

#include <optional>
#include <string>

namespace mivra {

/// How one stage gives way to the next.
struct TransitionParams {
    /// In milliseconds.
    std::optional<double> time = {};
    /// "crossFade"; "fromLeft", "fromRight", "fromTop" or "fromBottom"; "slideLeft", "slideRight", "slideUp" or
    /// "slideDown". When empty, the theatre's default.
    std::string effect = {};
    std::string easing = {};
};

} // namespace mivra
