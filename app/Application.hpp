#pragma once

#include "mivra/stage/ScriptRegistry.hpp"

namespace ovrisk {
class Ovrisk;
}

namespace app {

/// The whole game on an engine. Making one starts the splash, whose phases drive the rest of start-up; the engine's
/// frames do everything else. The engine must outlive it, and take no step once it is gone.
class Application {
public:
    /// `addScripts` may add to the game's scripts, or replace some.
    explicit Application(platform::Engine& engine, const std::function<void(mivra::ScriptRegistry&)>& addScripts = {});
    ~Application();

    mivra::Core& core() { return *_core; }
    brondel::Foundation& foundation() { return *_foundation; }
    ovrisk::Ovrisk& splash() { return *_splash; }

private:
    void startUp();

    platform::Engine& _engine;
    std::unique_ptr<brondel::Foundation> _foundation;
    mivra::ScriptRegistry _scripts;
    std::unique_ptr<ovrisk::Ovrisk> _splash;
    std::unique_ptr<mivra::Core> _core;
};

} // namespace app
