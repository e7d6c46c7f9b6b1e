/*
 * Brings the game up in stages and ties its managers together. The constructor tidies the disk,
 * starts the libraries, creates the managers and registers the terminal commands, with the main
 * loop last. `onSplashShown` then gives most managers their `postInit`, and `onSplashHidden` does
 * the same for the frontend and HUD before it loads the last slot and opens the main menu.
 * Managers reach each other through this object, so the order of creation and of `postInit`
 * matters. Starting, importing and exporting a game work on the loaded slot through the flags and
 * the theatre.
 */
#include "mivra/core/Core.hpp"

#include "mivra/audio/Audio.hpp"
#include "mivra/camera/Camera.hpp"
#include "mivra/chapters/Chapters.hpp"
#include "mivra/cinematic/Cinematic.hpp"
#include "mivra/core/MainLoop.hpp"
#include "mivra/core/Overlay.hpp"
#include "mivra/core/SavingIndicator.hpp"
#include "mivra/core/SlotJournal.hpp"
#include "mivra/flags/Flags.hpp"
#include "mivra/flyers/Flyers.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/hints/Hints.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Endpoints.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/audio/Audio.hpp"
#include "mivra/libs/clipboard/Clipboard.hpp"
#include "mivra/libs/cloud/Cloud.hpp"
#include "mivra/libs/colour/Colour.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/libs/data/Data.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/error/Error.hpp"
#include "mivra/libs/fonts/Fonts.hpp"
#include "mivra/libs/input/Input.hpp"
#include "mivra/libs/inventory/Inventory.hpp"
#include "mivra/libs/promo/Promo.hpp"
#include "mivra/libs/random/Random.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/libs/steam/Steam.hpp"
#include "mivra/libs/terminal/Terminal.hpp"
#include "mivra/libs/time/Time.hpp"
#include "mivra/libs/timer/Timer.hpp"
#include "mivra/libs/transition/Transition.hpp"
#include "mivra/libs/utilities/Utilities.hpp"
#include "mivra/locations/Locations.hpp"
#include "mivra/managers/Analytics.hpp"
#include "mivra/managers/Build.hpp"
#include "mivra/managers/Fonts.hpp"
#include "mivra/managers/Game.hpp"
#include "mivra/managers/Language.hpp"
#include "mivra/managers/Verbs.hpp"
#include "mivra/managers/Window.hpp"
#include "mivra/messages/Messages.hpp"
#include "mivra/notifications/Notifications.hpp"
#include "mivra/photoAlbum/PhotoAlbum.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/base/Log.hpp"
#include "platform/display/Display.hpp"
#include "platform/files/Files.hpp"
#include "platform/time/Clock.hpp"

#include <fmt/core.h>

namespace mivra {

namespace {

constexpr int backgroundChannels = 10;
constexpr const char* consoleFont = "game/fonts/Lato-Light.ttf";

// The type is taken from the field, so `createManagers` can list fields alone. Each manager must
// be constructible from a context.
template <class M>
void create(std::unique_ptr<M>& field, const Context& context) {
    field = std::make_unique<M>(context);
}

} // namespace

Core::Core(platform::Engine& engine, brondel::Foundation& foundation, const ScriptRegistry& scripts,
           const ovrisk::Ovrisk& splash)
    : Context{engine, foundation, *this}, scripts(scripts) {
    removeUnfinishedWrites();
    initFoundation();
    createManagers();
    registerCommands();
    _savingIndicator = std::make_unique<SavingIndicator>(context());
    // Comes last because `describeForErrorReport` takes the loop's presence as the sign that the
    // managers exist.
    _loop = std::make_unique<MainLoop>(context(), splash);
}

Core::~Core() {
    // Scripts use any manager as they end, so they go while all are there.
    theatre->destroyAllStages();
    engine.lifetimes.collect();
    // The callback holds `this`, while the foundation is passed in from outside and may live
    // longer.
    Brondel.Error.setCallback({});
}

// At start, before the game saves anything. Only the game writes in these folders, and it finishes every
// write within the call that starts it, so what is unfinished now was cut off in an earlier run.
void Core::removeUnfinishedWrites() {
    // Besides these two, the slot folders one level below "photos" and "notes" are searched, such
    // as "photos/slot2".
    std::vector<platform::Path> folders{platform::Path::document(""), platform::Path::document("screenshots")};
    for (const std::string_view perSlot : {"photos", "notes"})
        for (const platform::Files::Entry& entry : engine.files.list(platform::Path::document(perSlot)))
            if (entry.isDirectory)
                folders.push_back(platform::Path::document(fmt::format("{}/{}", perSlot, entry.name)));
    for (const platform::Path& folder : folders) {
        // The documents folder itself has an empty name, and its files are logged without a
        // leading slash.
        const std::string prefix = folder.name.empty() ? "" : folder.name + "/";
        for (const std::string& name : engine.files.removeUnfinishedWrites(folder))
            engine.log.info("Removed '{}{}', left by a write that was cut off", prefix, name);
    }
}

// The order matters: the device must be known before the error log and fonts ask about the
// platform, and the settings must be loaded before the cursor is configured from them. Managers
// other than `language` do not exist yet, so nothing here may use them.
void Core::initFoundation() {
    const brondel::Endpoints endpoints(Brondel.Utilities.decodeJsonFile(brondel::Endpoints::configFile));
    Brondel.Time.init();
    Brondel.Data.init();
    Brondel.Device.init();
    // Before anything that makes a text or a picture.
    create(language, context());
    Brondel.Error.init({.apiUrl = endpoints.errorLog,
                        .onError = [this](const auto&) { return describeForErrorReport(); },
                        .disableFileWriting = Brondel.Device.isNintendoSwitch()});
    Brondel.Colour.init();
    Brondel.Settings.init();

    const brondel::Settings& settings = Brondel.Settings;
    Brondel.Cursor.init({.highlightColour = brondel::Colour::hexToRGB(settings.get("cursorHighlightColour").text()),
                         .hideWhenIdle = settings.get("cursorHideWhenIdle").boolean(),
                         .idleTime = settings.get("cursorIdleTime").number(3000),
                         .idleFadeOutTime = settings.get("cursorIdleFadeOutTime").number(250)});
    Brondel.Audio.init({.background = backgroundChannels});
    Brondel.Input.init();
    Brondel.Transition.init();
    Brondel.Inventory.init();
    Brondel.Random.init();
    Brondel.Timer.init();
    Brondel.Terminal.init();
    Brondel.Clipboard.init();
    if (Brondel.Device.isNintendoSwitch()) {
        // Regular and bold share one font file. It is set before `Fonts.init`, so that the fonts
        // start out with it.
        Brondel.Fonts.systemFont = Brondel.Fonts.systemFontBold = consoleFont;
        engine.display.setSystemFont(consoleFont);
    }
    Brondel.Fonts.init();
    Brondel.Steam.init();
    // Outside the simulator the terminal is switched off, but it has been initialised, so
    // `registerCommands` can still add to it.
    if (!Brondel.Device.isSimulator())
        Brondel.Terminal.disable();
    Brondel.Cloud.init({.upload = endpoints.cloudUpload, .download = endpoints.cloudDownload});
    Brondel.Promo.init({.id = endpoints.promotionId, .url = endpoints.promotion, .disabled = true});
    Brondel.Input.shouldBackButtonBeCaught(true);
}

void Core::createManagers() {
    // The fold over the comma operator creates the fields strictly from left to right, so a
    // constructor may use a manager named before its own but not one named after it. `language` is
    // absent because `initFoundation` has already made it.
    const auto createInOrder = [this](auto&... fields) { (create(fields, context()), ...); };
    createInOrder(window, analytics, build, audio, fonts, input, theatre, flags, game, messages, notifications,
                  inventory, hud, locations, hints, camera, flyers, photoAlbum, verbs, cinematic, chapters, frontend);
}

void Core::onSplashShown() {
    // This order differs from that of creation. Flags come before chapters, theatre and camera,
    // since the camera's photo list is read from flags or written to them in `postInit`. All
    // managers have been constructed by now, so `cinematic` can already show the HUD, whose own
    // `postInit` follows in `onSplashHidden`. `window`, `game` and `locations` are in neither
    // list.
    for (Manager* manager : std::initializer_list<Manager*>{
             analytics.get(), build.get(), flags.get(), chapters.get(), fonts.get(), audio.get(), input.get(),
             theatre.get(), messages.get(), inventory.get(), camera.get(), flyers.get(), language.get(),
             photoAlbum.get(), verbs.get(), cinematic.get(), notifications.get(), hints.get()})
        manager->postInit();
}

void Core::onSplashHidden() {
    frontend->postInit();
    hud->postInit();
    // Must precede `load`, so that the slot is read after its interrupted save has been completed.
    SlotJournal(context()).finishInterruptedSaves();
    load(readLastSlotIndex(), true);
    // The present version is just the fallback: a slot that already has an original version keeps
    // it. Saving straight away makes the value last even if the player quits from the menu.
    flags->set("originalVersion", flags->get("originalVersion").text(build->versionNumber()));
    flags->save();
    frontend->showScreen("mainMenu");

    if (const Value config = Brondel.Utilities.decodeJsonFile("game/config/overlay.cfg"); config["enabled"])
        _overlay = std::make_unique<Overlay>(context(), config);
}

void Core::startGame() {
    // A stage loaded earlier is left alone. A newly loaded first stage is hidden, and the flags
    // are set even if loading returned none.
    if (!theatre->hasFirstStageBeenLoaded())
        if (Stage* stage = theatre->loadFirstStage())
            stage->hide();
    for (const char* flag : {"playGamePressed", "gameStarted", "frontendClosed"})
        flags->set(flag, true);
}

// Needs both flags. "frontendClosed", which `startGame` sets along with them, is not consulted.
bool Core::gameStarted() const {
    return flags->get("gameStarted") && flags->get("playGamePressed");
}

std::string Core::originalVersion() const {
    return flags->get("originalVersion").text();
}

std::int64_t Core::getFrames() const {
    // Needs the loop, so it must not be called while the constructor is still creating the
    // managers.
    return _loop->frames();
}

bool Core::shouldCursorBeHidden() const {
    return Brondel.Cursor.isEnabled() && theatre->cursorShouldBeDisabledInCurrentStage();
}

void Core::registerCommands() {
    brondel::Terminal& terminal = Brondel.Terminal;
    terminal.registerCommand(
        "takeScreenshot", [this](const Value&) { takeScreenshot(); }, "Take a screenshot.");
    terminal.registerCommand(
        "resetGame",
        [this](const Value&) {
            // The terminal is hidden and the old game reset before the first stage loads, so that
            // the stage starts from the cleared state.
            Brondel.Terminal.hide(true);
            reset();
            theatre->loadFirstStage();
        },
        "Reset the game.");
    terminal.registerCommand(
        "importGame", [this](const Value& arguments) { importGame(arguments.at(0).toString()); }, "Import a game.");
    terminal.registerCommand(
        "exportGame", [this](const Value&) { exportGame(); }, "Export a game.");
}

void Core::importGame(const std::string& gameID) {
    // The ID is sent in capitals, so it may be typed in either case. The callback keeps its own
    // copy, because the caller's string may be gone when the download ends.
    Brondel.Cloud.download(brondel::Utilities::toUpper(gameID), [this, gameID](const Value& document) {
        // If the data cannot be imported, the frontend and the current stage stay as they are.
        if (!importSlot(document["data"]))
            return;
        Brondel.Terminal.print("Game Imported:", gameID);
        if (frontend->isOpen())
            frontend->close();
        // An imported game continues at its saved stage, or from the first one if it has none.
        if (const auto stage = theatre->getSavedStage())
            theatre->changeStage(*stage);
        else
            theatre->loadFirstStage();
    });
}

void Core::exportGame() {
    // `importGame` reads back only "data"; the time merely accompanies it.
    const Value document = Value::Map{{"time", engine.clock.epochSeconds()}, {"data", exportSlot()}};
    Brondel.Cloud.upload(document, [this](const std::optional<std::string>& gameID) {
        // Without an ID nothing is printed, so silence in the terminal means that the upload gave
        // no result.
        if (gameID)
            Brondel.Terminal.print("Game Exported:", *gameID);
    });
}

Value Core::describeForErrorReport() const {
    // An error during construction would otherwise reach for `build` or `theatre` before they
    // exist. An empty map is reported instead.
    if (!_loop)
        return Value::Map{};
    Value report = Value::Map{{"version", build->versionNumber()},
                              {"build", build->buildNumber()},
                              {"settings", Brondel.Settings.exportValues()}};
    // In the menu there may be no stage, and the report then has no "stage" entry.
    if (const Stage* stage = theatre->getCurrentStage())
        report.set("stage", stage->getID());
    return report;
}

} // namespace mivra
