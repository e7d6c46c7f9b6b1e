/*
 * Joins the foundation library, the script registry, the splash and the core over one engine. The
 * constructor fills the registry and then starts the splash, whose phase events make the core and
 * tell it when the splash has been shown and hidden. With the splash disabled, the same listener
 * gets the same three events by hand, so both ways of starting share one path.
 */
#include "app/Application.hpp"

#include "game/Game.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/ovrisk/Ovrisk.hpp"
#include "mivra/libs/utilities/Utilities.hpp"

namespace app {

Application::Application(platform::Engine& engine, const std::function<void(mivra::ScriptRegistry&)>& addScripts)
    : _engine(engine),
      _foundation(std::make_unique<brondel::Foundation>(engine)),
      _scripts(_foundation->Modules),
      _splash(std::make_unique<ovrisk::Ovrisk>(engine)) {
    game::registerScripts(_scripts);
    if (addScripts)
        addScripts(_scripts);
    startUp();
}

Application::~Application() {
    // Leaves before the foundation, scripts and splash it was made from, and lets the engine
    // collect while those still exist.
    _core.reset();
    _engine.lifetimes.collect();
}

void Application::startUp() {
    using Type = ovrisk::PhaseEvent::Type;
    using Phase = ovrisk::PhaseEvent::Phase;
    const auto listener = [this](const ovrisk::PhaseEvent& event) {
        if (event.type == Type::Build && event.phase == Phase::Will)
            _core = std::make_unique<mivra::Core>(_engine, *_foundation, _scripts, *_splash);
        else if (event.type == Type::Show && event.phase == Phase::Did)
            _core->onSplashShown();
        else if (event.type == Type::Hide && event.phase == Phase::Did)
            _core->onSplashHidden();
    };

    if (_foundation->Utilities.decodeJsonFile("ovrisk.cfg")["disabled"]) {
        listener({Type::Build, Phase::Will});
        listener({Type::Show, Phase::Did});
        listener({Type::Hide, Phase::Did});
    } else {
        _splash->build({}, listener);
    }
}

} // namespace app
