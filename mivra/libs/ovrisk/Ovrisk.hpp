#pragma once

#include "platform/base/Object.hpp"
#include "platform/base/Value.hpp"

#include <functional>

namespace platform {
class Engine;
}

namespace ovrisk {

class Splash;

/// The six come once each, in the order build, show, hide, and each with `Will` before `Did`.
struct PhaseEvent {
    enum class Type { Build, Show, Hide };
    enum class Phase { Will, Did };

    Type type;
    Phase phase;

    bool operator==(const PhaseEvent&) const = default;
};

/// The start-up splash, whose phases pace the start of the game. It does nothing at all until it is built.
class Ovrisk {
public:
    using Listener = std::function<void(const PhaseEvent&)>;

    explicit Ovrisk(platform::Engine& engine) : _engine(engine) {}

    /// Runs the whole splash, which then destroys itself. Absent `params` are read from "ovrisk.cfg". Both build phases
    /// are reported before this returns, and whatever the listener draws lies beneath the splash.
    void build(const platform::Value& params = {}, Listener listener = {});
    /// From just before it has been built until it is gone.
    bool isActive() const;
    void destroy() { _splash.reset(); }

private:
    platform::Engine& _engine;
    platform::Owned<Splash> _splash;
};

} // namespace ovrisk
