/*
 * Runs the menu layer: it owns the screens, the popups and the backdrop, and switches between menu
 * and game. toggle leads to open, which captures a thumbnail, destroys the stage, saves and shows
 * the main menu, or to resumeGame, which brings the stage back and closes the layer. One screen
 * and one popup at most are current, and input goes to the popup first. Nothing can be shown until
 * postInit has built the backdrop, so a null backdrop means there is no menu yet.
 */
#include "mivra/frontend/Frontend.hpp"

#include "mivra/audio/Audio.hpp"
#include "mivra/cinematic/Cinematic.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/flags/Flags.hpp"
#include "mivra/flyers/Flyers.hpp"
#include "mivra/frontend/Backdrop.hpp"
#include "mivra/frontend/Style.hpp"
#include "mivra/frontend/popups/Popups.hpp"
#include "mivra/frontend/screens/ControlsScreen.hpp"
#include "mivra/frontend/screens/CreditsScreen.hpp"
#include "mivra/frontend/screens/LoadGameScreen.hpp"
#include "mivra/frontend/screens/MainMenu.hpp"
#include "mivra/frontend/screens/SettingsScreen.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/managers/Window.hpp"
#include "mivra/notifications/Notifications.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/display/Display.hpp"
#include "platform/files/Files.hpp"
#include "platform/time/Clock.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace mivra {

namespace {

using platform::Path;

constexpr float thumbnailScale = 0.25f;
constexpr std::string_view fullScreenOfferedFlag = "game-fullScreenOffered";

} // namespace

Frontend::Frontend(const Context& context)
    : Manager(context), _style(std::make_unique<menu::Style>(context, readConfig("frontend"))) {}

// Defined here because the header only declares Style and Backdrop, and unique_ptr needs the
// complete types to destroy them.
Frontend::~Frontend() = default;

void Frontend::postInit() {
    platform::Display& display = engine.display;
    const Context& context = *this;
    _backdrop = std::make_unique<menu::Backdrop>(context, *_style);
    for (menu::Screen* screen : std::initializer_list<menu::Screen*>{
             &display.add<menu::MainMenu>(context), &display.add<menu::CreditsScreen>(context, readConfig("credits")),
             &display.add<menu::ControlsScreen>(context), &display.add<menu::LoadGameScreen>(context),
             &display.add<menu::SettingsScreen>(context, readConfig("settings"))})
        _screens.emplace(screen->getName(), screen);
    for (menu::Popup* popup : menu::createPopups(context))
        _popups.emplace(popup->getName(), popup);

    // Recorded before subscribing, so that the first resize event is compared with a real size.
    _contentSize = display.contentSize();
    _resizes = engine.events.on<platform::ResizeEvent>([this](const auto&) { onResize(); });
    // Starts in the closed state: screens and backdrop hidden, input enabled, notifications and
    // flyers shown.
    close();
}

void Frontend::update(float dt) {
    if (!_backdrop)
        return;
    if (_isOpen)
        mivra.hud->hide();
    // The popup is updated whether or not the menu is open, since it can lie over the running
    // game.
    _backdrop->update(dt);
    toFront();
    if (_isOpen)
        for (const auto& [name, screen] : _screens)
            screen->update(dt);
    if (_currentPopup)
        _currentPopup->update(dt);
}

bool Frontend::input(const PointerEvent& event) {
    // A visible popup is modal: its answer is final, and the screens do not see the event even if
    // the popup declines it.
    if (_currentPopup && _currentPopup->isVisible)
        return _currentPopup->input(event);
    return std::ranges::any_of(_screens, [&](const auto& entry) { return entry.second->input(event); });
}

bool Frontend::tap(const TapEvent& event) {
    if (_currentPopup)
        return _currentPopup->tap(event);
    return std::ranges::any_of(_screens, [&](const auto& entry) { return entry.second->tap(event); });
}

void Frontend::toggle(bool skipCapture) {
    // The menu key works during the splash, when there is no menu yet.
    if (!_backdrop)
        return;
    if (_isOpen)
        resumeGame();
    else
        open(skipCapture);
}

void Frontend::open(bool skipCapture) {
    mivra.notifications->hide();
    mivra.flyers->hide();
    mivra.cinematic->stop({}, true);
    mivra.audio->stop("credits");
    Stage* stage = mivra.theatre->getCurrentStage();
    if (stage && _style->blurCurrentStage() && !Brondel.Device.isNintendoSwitch())
        stage->blur();
    _isOpen = true;
    // The capture needs the stage, so it comes before destroyCurrentStage. It also comes before
    // the save, so that the new image name is saved with the slot.
    if (!skipCapture)
        captureThumbnail();
    mivra.theatre->destroyCurrentStage();
    mivra.save();
    showScreen("mainMenu");
    offerFullScreen();
    engine.events.dispatch(Event{Event::Type::Frontend, Event::Phase::Opened});
}

void Frontend::resumeGame() {
    // The backdrop's own stage goes before the game builds or loads one.
    _backdrop->destroyStage();
    mivra.startGame();
    // The stage has to be current before close runs, because close is what shows it.
    if (Stage* stage = mivra.theatre->getCurrentStage())
        stage->unblur();
    else
        mivra.theatre->loadFirstStage();
    close();
    mivra.hud->show();
    // A step of zero brings the HUD up to date without advancing its time.
    mivra.hud->update(0);
    engine.events.dispatch(Event{Event::Type::Frontend, Event::Phase::Closed});
}

void Frontend::captureThumbnail() {
    Stage* stage = mivra.theatre->getCurrentStage();
    if (!stage)
        return;
    const bool isConsole = Brondel.Device.isNintendoSwitch();
    // Slot "slot1" at second 5000 gives "slot1-5000.jpg", or "slot1-5000.png" on the console and
    // the web.
    const std::string name = fmt::format("{}-{}.{}", mivra.getCurrentSlotName(), engine.clock.epochSeconds(),
                                         isConsole || Brondel.Device.isWeb() ? "png" : "jpg");
    const Owned<platform::Image> capture = stage->capture({}, name, platform::Directory::Documents, thumbnailScale);
    if (!capture)
        return;

    capture->setPosition(engine.display.contentCentre());
    capture->setScale(thumbnailScale);
    // The console's capture has written the file itself.
    if (!isConsole && !engine.display.save(*capture, Path::document(name), true))
        return;
    // The old image goes only after the new one is written, so a failed capture leaves the slot
    // with its former picture. Two captures within one second share a name, and without the
    // comparison the second would delete its own file.
    if (const auto previous = mivra.getSlotImage(mivra.getCurrentSlotIndex()); previous && previous != name)
        engine.files.remove(Path::document(*previous));
    mivra.flags->set("game-slotImage", name);
}

void Frontend::offerFullScreen() {
    if (mivra.window->isFullScreen() || mivra.flags->get(fullScreenOfferedFlag) || Brondel.Device.isOSX())
        return;
    // The flag is set and saved before the popup appears, so the offer is not repeated if the game
    // ends with it unanswered. open has already saved by now, hence the second save.
    mivra.flags->set(fullScreenOfferedFlag, true);
    mivra.save();
    showPopup("enableFullscreen");
}

// Leaves a current popup alone; only hidePopup and showPopup end one.
void Frontend::close(bool keepStageHidden) {
    for (const auto& [name, screen] : _screens)
        screen->hide();
    if (_backdrop)
        _backdrop->hide();
    _isOpen = false;
    mivra.notifications->show();
    mivra.flyers->show();
    if (Stage* stage = mivra.theatre->getCurrentStage(); stage && !keepStageHidden)
        stage->show();
    mivra.cinematic->stop({}, true);
    mivra.input->enable();
    mivra.hud->markButtonAsEnabled("back");
}

void Frontend::toFront() {
    if (_backdrop)
        _backdrop->toFront();
    // Raised after the backdrop, so the popup ends up above it.
    if (_currentPopup)
        _currentPopup->toFront();
}

void Frontend::showScreen(std::string_view name) {
    const auto found = _screens.find(name);
    if (found == _screens.end()) {
        // The background is brought up to date all the same, but not shown over a game that is being played.
        if (_isOpen)
            _backdrop->show();
        return;
    }
    if (_currentScreen)
        _currentScreen->hide();
    // A direct call also counts as opening the menu, but without the thumbnail, the save, the
    // stage's destruction and the Opened event that open adds.
    _isOpen = true;
    _backdrop->show();
    _currentScreen = *found->second;
    _currentScreen->show();
}

// An unknown name changes nothing, and a popup already showing stays. Otherwise the earlier popup
// is hidden first, and its callback is not called from here.
void Frontend::showPopup(std::string_view name, PopupCallback callback, const Value& params) {
    const auto found = _popups.find(name);
    if (found == _popups.end())
        return;
    if (_currentScreen)
        _currentScreen->setFocus(nullptr);
    hidePopup();
    _currentPopup = *found->second;
    _currentPopup->setCallback(std::move(callback));
    _currentPopup->show(params);
}

void Frontend::hidePopup() {
    // The handle is emptied before anything else runs. Code called by hide or onPopupClose
    // therefore finds no current popup and can show another, which would be lost if the handle
    // were cleared at the end.
    menu::Popup* popup = std::exchange(_currentPopup, {}).get();
    if (!popup)
        return;
    popup->hide();
    if (_currentScreen)
        _currentScreen->onPopupClose();
}

// hasPopup tests this name for emptiness, so a popup needs a name that is not empty to count.
std::string Frontend::getCurrentPopupName() const {
    return _currentPopup ? _currentPopup->getName() : std::string();
}

std::string Frontend::getCurrentScreenName() const {
    return _currentScreen ? _currentScreen->getName() : std::string();
}

menu::Screen* Frontend::getCurrentScreen() const {
    return _currentScreen.get();
}

menu::Popup* Frontend::getCurrentPopup() const {
    return _currentPopup.get();
}

void Frontend::onResize() {
    // Stores the new size and compares the old one with it. A resize event that leaves 1280 by 720
    // as it was ends here; a change to 1920 by 1080 goes on to rebuild.
    if (std::exchange(_contentSize, engine.display.contentSize()) == engine.display.contentSize())
        return;
    // Backdrop::show would make the backdrop visible over the game, so a closed menu skips it;
    // showScreen builds it anew in any case. The screens are rebuilt even when closed, ready for
    // the next opening.
    if (_isOpen)
        _backdrop->show();
    for (const auto& [name, screen] : _screens)
        screen->rebuild();
    if (_currentPopup)
        _currentPopup->setPosition(engine.display.contentCentre());
}

} // namespace mivra
