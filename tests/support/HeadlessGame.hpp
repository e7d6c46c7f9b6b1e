#pragma once

#include "mivra/core/Core.hpp"
#include "mivra/stage/ScriptRegistry.hpp"
#include "tests/support/HeadlessEngine.hpp"

namespace app {
class Application;
}

namespace mivra {
class Prop;
}

namespace test {

struct GameOptions {
    platform::SystemInfo system = {};
    platform::PixelSize windowSize = {1280, 720};
    /// Folders below tests/fixtures to lay over the game's resources, topmost first.
    std::vector<std::string> fixtures = {};
    /// Resources for this test alone, by name: {"game/stages/room/stage.cfg", "{...}"}.
    std::map<std::string, std::string> files = {};
    /// The player's settings at the first start.
    platform::Value::Map settings = {};
    /// Adds the test's own scripts to the game's.
    std::function<void(mivra::ScriptRegistry&)> scripts = {};
    bool showsSplash = false;
    platform::Mixer::Output sound = platform::Mixer::Output::Silent;
    std::shared_ptr<platform::Plugin> steam = {};
    std::shared_ptr<platform::Plugin> attribution = {};
    std::uint32_t seed = 1;
    std::string disk = {};
};

/// The real application on a headless engine. Without the splash it starts on the main menu.
class HeadlessGame : public HeadlessEngine {
public:
    explicit HeadlessGame(const GameOptions& options = {});
    ~HeadlessGame();

    app::Application& application() { return *_application; }
    mivra::Core& mivra();
    brondel::Foundation& Brondel();
    const mivra::Context& context() { return mivra().context(); }

    /// Quits as the player would, which saves, and starts again over the same disk.
    void restart();
    /// The same after a power cut: nothing is saved first.
    void crashAndRestart();

    /// Goes straight to a stage, from the menu or from another stage, and waits until it is in place.
    mivra::Stage& enter(std::string_view stageName);
    /// Steps until no change of stage is under way.
    void waitForStage();
    /// Both throw when there is none.
    mivra::Stage& stage();
    mivra::Prop& prop(std::string_view id);
    /// Empty without a current stage.
    std::string stageName();

private:
    void start();

    std::function<void(mivra::ScriptRegistry&)> _scripts;
    std::unique_ptr<app::Application> _application;
};

} // namespace test
