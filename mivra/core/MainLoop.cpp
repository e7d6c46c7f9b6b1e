/*
 * Runs one frame of the game for each frame event of the engine. While the splash is active, a
 * frame does no more than mind the cursor, check the autosave and raise the saving line. Once it
 * has gone, runGame comes first and takes play time, managers, pointer, menu and cursor in a fixed
 * order. Much of that order is about drawing, since what is brought to the front later lies above
 * what came before. A suspend event from the system saves at once, outside the frame.
 */
#include "mivra/core/MainLoop.hpp"

#include "mivra/audio/Audio.hpp"
#include "mivra/camera/Camera.hpp"
#include "mivra/chapters/Chapters.hpp"
#include "mivra/cinematic/Cinematic.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/core/SavingIndicator.hpp"
#include "mivra/flags/Flags.hpp"
#include "mivra/flyers/Flyers.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/hints/Hints.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/input/Input.hpp"
#include "mivra/libs/ovrisk/Ovrisk.hpp"
#include "mivra/libs/promo/Promo.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/libs/terminal/Terminal.hpp"
#include "mivra/libs/time/Time.hpp"
#include "mivra/locations/Locations.hpp"
#include "mivra/managers/Analytics.hpp"
#include "mivra/messages/Messages.hpp"
#include "mivra/notifications/Notifications.hpp"
#include "mivra/photoAlbum/PhotoAlbum.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/system/Window.hpp"
#include "platform/time/Clock.hpp"

namespace mivra {

MainLoop::MainLoop(const Context& context, const ovrisk::Ovrisk& splash)
    : Context(context), _splash(splash), _router(context, splash) {
    // Both handlers capture this. Their subscriptions are the last members of the class, so they
    // are destroyed first, ahead of the router and the outline that a frame uses.
    _frameEvents = engine.events.on<platform::FrameEvent>([this](const auto&) { enterFrame(); });
    _systemEvents = engine.events.on<platform::SystemEvent>([this](platform::SystemEvent event) {
        if (event == platform::SystemEvent::Suspend)
            mivra.save();
    });
}

void MainLoop::enterFrame() {
    if (!_splash.isActive())
        runGame();
    _router.moveCursorToFinger();
    // This follows the updateCursor of runGame, so a wish to hide the cursor has the last word in
    // the frame.
    if (mivra.shouldCursorBeHidden()) {
        Brondel.Cursor.sleep(true);
        Brondel.Cursor.disable();
    }
    autosave();
    // Comes after everything that runGame raises, so that the saving line lies on top.
    mivra._savingIndicator->toFront();
}

void MainLoop::runGame() {
    const float dt = Brondel.Time.delta();
    ++_frames;
    countPlayTime();
    updateManagers(dt);
    // The caption stays in front of everything, the tutorial banners too, which bring themselves forward after it.
    mivra.messages->toFront();
    _router.routeFramePointer(dt);
    mivra.cinematic->update(dt);
    mivra.frontend->update(dt);
    // After the menu, which brings itself to the front every frame.
    Brondel.Terminal.update(dt);
    showSafeArea();
    mivra.inventory->toFront();
    Brondel.Promo.update(dt);
    updateCursor();
    mivra.inventory->sendFloatingIconToFront();
}

// Counts frames, not seconds: each call adds one, say from 41 to 42. It stands still while the
// menu is open or while there is no count to add to. The write is silent because a line on the
// terminal in every frame would drown the rest, but the flag event still goes out.
void MainLoop::countPlayTime() {
    if (mivra._playTime && !mivra.frontend->isOpen())
        mivra.flags->set("game-playTime", ++*mivra._playTime, {}, true);
}

void MainLoop::updateManagers(float dt) {
    Brondel.Input.update(dt);
    // The order of this list is the order of the updates. Each manager has a guard of its own, so
    // one that fails loses its own turn and those after it still get theirs.
    for (Manager* manager : std::initializer_list<Manager*>{
             mivra.analytics.get(), mivra.flags.get(), mivra.theatre.get(), mivra.hud.get(), mivra.inventory.get(),
             mivra.locations.get(), mivra.hints.get(), mivra.camera.get(), mivra.flyers.get(), mivra.photoAlbum.get(),
             mivra.input.get(), mivra.messages.get(), mivra.notifications.get(), mivra.audio.get()})
        // A script that fails in every frame must not keep the player from the menu.
        engine.events.guard([manager, dt] { manager->update(dt); });
}

void MainLoop::showSafeArea() {
    if (!mivra.isDebugEnabled()) {
        _safeArea.reset();
        return;
    }
    if (!_safeArea) {
        _safeArea = engine.display.add<platform::Rect>(Size{});
        _safeArea->fillColour.a = 0;
        _safeArea->strokeColour = {0, 1, 0};
        _safeArea->strokeWidth = 1;
    }
    // Fitted anew in every frame, so the outline follows a change of the display's size.
    const Bounds bounds = engine.display.safeBounds();
    _safeArea->setSize(bounds.size());
    _safeArea->setPosition(bounds.centre());
    _safeArea->toFront();
}

void MainLoop::updateCursor() {
    const bool isTrailerMode = Brondel.Settings.get(_isTrailerMode).boolean();
    if (!isTrailerMode)
        Brondel.Cursor.update();

    // There may be no stage at all, hence the test. The hiding comes after Cursor.update so that
    // the update cannot undo it within the frame.
    const Stage* stage = mivra.theatre->getCurrentStage();
    if (stage && stage->getID() == Chapters::cardStageID && !mivra.frontend->isOpen())
        Brondel.Cursor.hide();

    // With the game's own cursor switched off, the system's must show, or the player would have
    // none. Otherwise it is hidden on desktops other than Windows; elsewhere its visibility is
    // left as it is.
    if (isTrailerMode || Brondel.Settings.get(_isCursorDisabled)) {
        Brondel.Cursor.disable();
        engine.window.setMouseCursorVisible(true);
    } else if (Brondel.Device.isDesktop() && !Brondel.Device.isWindows()) {
        engine.window.setMouseCursorVisible(false);
    }
}

void MainLoop::autosave() {
    if (!mivra._lastSaveTime || !Brondel.Settings.get(_autosaves))
        return;
    // The cast keeps the fraction: 540 seconds give 9 minutes, which is short of the default 10,
    // and 600 seconds reach it.
    const double minutes = double(engine.clock.epochSeconds() - *mivra._lastSaveTime) / 60;
    // The test against zero matters for a frequency of 0, which would otherwise save again within
    // the same second. It also holds saving back while the clock stands behind the last save.
    if (minutes > 0 && minutes >= Brondel.Settings.get("autosaveFrequency").number(10))
        mivra.save();
}

} // namespace mivra
