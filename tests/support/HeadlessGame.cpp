/*
 * Runs the whole game on the headless engine and gives tests direct access to its stages and
 * props. The constructor writes the files and settings before start creates the application, and a
 * restart replaces application and engine together. Stages are entered by name through enter,
 * which waits out any change under way and closes the menu if it is open. Lookups of a stage or
 * prop that is not there throw, so a test stops with a message.
 */
#include "tests/support/HeadlessGame.hpp"

#include "app/Application.hpp"
#include "mivra/flags/Flags.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"

#include <stdexcept>

namespace test {

namespace {

// Writes one line for each setting, with the value as JSON and a comma at the end: "muted" set to
// true becomes muted:true,
std::string settingsFile(const platform::Value::Map& settings) {
    std::string text;
    for (const auto& [key, value] : settings)
        text += key + ":" + value.toJson() + ",\n";
    return text;
}

} // namespace

HeadlessGame::HeadlessGame(const GameOptions& options)
    : HeadlessEngine({.system = options.system,
                      .windowSize = options.windowSize,
                      .fixtures = options.fixtures,
                      .sound = options.sound,
                      .steam = options.steam,
                      .attribution = options.attribution,
                      .seed = options.seed,
                      .disk = options.disk}),
      _scripts(options.scripts) {
    platform::Files& files = engine().files;
    // Written before options.files, so that a test can still bring its own version of this file.
    if (!options.showsSplash)
        files.write("ovrisk.cfg", R"({"disabled": true})");
    for (const auto& [name, content] : options.files)
        files.write(name, content);
    // Written on every construction, even over a lasting disk, but not by restart, which keeps
    // what the game has saved since.
    files.write(platform::Path::document("settings.ini"), settingsFile(options.settings));
    start();
}

// The application is a member, so it is destroyed before the base class takes away the engine it
// uses.
HeadlessGame::~HeadlessGame() = default;

void HeadlessGame::start() {
    _application = std::make_unique<app::Application>(engine(), _scripts);
    // One frame runs at once, so callers find the application already under way.
    step();
}

mivra::Core& HeadlessGame::mivra() {
    return _application->core();
}

brondel::Foundation& HeadlessGame::Brondel() {
    return _application->foundation();
}

void HeadlessGame::restart() {
    // The orderly shutdown is all that sets this apart from a crash, after which the next start
    // finds just what was already written.
    engine().shutDown();
    crashAndRestart();
}

void HeadlessGame::crashAndRestart() {
    // The application refers to the old engine and must go first. References that a test got from
    // mivra(), stage() or prop() end here too.
    _application.reset();
    HeadlessEngine::restart();
    start();
}

mivra::Stage& HeadlessGame::enter(std::string_view name) {
    mivra::Theatre& theatre = *mivra().theatre;
    mivra::Frontend& frontend = *mivra().frontend;
    // An unknown name throws before anything in the game has changed.
    const std::string path = theatre.getStagePath(name);
    if (!theatre.stageFileExists(path))
        throw std::runtime_error("There is no stage named " + std::string(name));

    waitForStage();
    frontend.hidePopup();
    // Remembered before the toggle below closes the menu. From the menu, the flag set to the path
    // makes the game resume on that stage; in play, the theatre is told to change.
    const bool isFromMenu = frontend.isOpen();
    if (isFromMenu) {
        mivra().flags->set("theatre-currentStage", path);
        frontend.toggle();
    }
    // A game that was saved in the credits starts afresh instead.
    if (!isFromMenu || path == "credits")
        theatre.changeStage(path);
    // Waits for the new stage and gives it one frame, so the returned reference is to the stage
    // asked for.
    waitForStage();
    step();
    return stage();
}

void HeadlessGame::waitForStage() {
    // Gives up after the default ten seconds of virtual time.
    if (!waitUntil([this] { return !mivra().theatre->isChangingStage(); }))
        throw std::runtime_error("The change of stage never ends");
}

mivra::Stage& HeadlessGame::stage() {
    if (mivra::Stage* stage = mivra().theatre->getCurrentStage())
        return *stage;
    throw std::runtime_error("There is no current stage");
}

mivra::Prop& HeadlessGame::prop(std::string_view id) {
    if (mivra::Prop* prop = stage().getProp(id))
        return *prop;
    throw std::runtime_error(stageName() + " has no prop " + std::string(id));
}

std::string HeadlessGame::stageName() {
    const mivra::Stage* stage = mivra().theatre->getCurrentStage();
    // Unlike stage(), this gives an empty name when there is no stage, so it can be asked at any
    // time after the start.
    return stage ? stage->getName() : "";
}

} // namespace test
