#pragma once

#include "platform/render/DrawList.hpp"

#include <deque>
#include <set>

namespace platform {

class Log;

/// Turns an `Effect`, built in or defined, into what the renderer needs.
class EffectLibrary {
public:
    explicit EffectLibrary(Log& log);

    /// Replaces a custom effect of the same name.
    void define(const EffectDefinition& definition);
    /// Takes the name that was defined, or the full one.
    bool has(std::string_view name) const;

    /// For a texture that is `size` content units large. An unknown effect is logged once and changes nothing.
    render::Shading shadingFor(const Effect& effect, Size size, float time);
    /// The deviation of a blur along each axis, in content units; nothing for any other effect.
    static std::optional<Point> blurOf(const Effect& effect);

private:
    struct Entry {
        const render::Kernel* kernel;
        std::vector<EffectDefinition::Parameter> parameters;
        bool isTimeDependent;
    };

    void add(render::Kernel kernel, std::vector<EffectDefinition::Parameter> parameters, bool isTimeDependent = false);

    Log& _log;
    /// Draw lists point into this, so it only grows.
    std::deque<render::Kernel> _kernels;
    std::map<std::string, Entry, std::less<>> _entries;
    std::set<std::string> _reported;
};

} // namespace platform
