/*
 * Plays a memory as a short run of timed pictures over the stage, then returns control and makes a
 * closing remark. `onPostBuild` decides whether it runs, `start` takes the controls away, and
 * `showPicture` calls itself through timers until the pictures run out and `finish` ends it.
 * `_host` marks the stretch from `start` until control is returned: while it is set, `onUpdate`
 * keeps messages and the hud hidden, and `onDestroy` uses it to return the controls if the stage
 * goes away midway.
 */
#include "game/scripts/Flashback.hpp"

#include "game/scripts/Cover.hpp"
#include "game/scripts/Hub.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/flags/Flags.hpp"
#include "mivra/flyers/Flyers.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/messages/Messages.hpp"
#include "mivra/notifications/Notifications.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Shapes.hpp"

namespace game {
namespace {

constexpr double firstPictureTime = 1500;
constexpr double beat = 250;
constexpr double flashTime = 100;
constexpr float coverZ = 10'000'000;

// Four names have a single unnumbered picture; any other name gets two, numbered from 1.
std::vector<std::string> picturesOf(const std::string& name) {
    const std::string stem = "game/images/flashbacks/" + name;
    if (name == "castle" || name == "house" || name == "volcano" || name == "wheelchair")
        return {stem + ".png"};
    return {stem + "1.png", stem + "2.png"};
}

} // namespace

void Flashback::onPostBuild() {
    const bool mayReplay = isOn("flashbacksAllowReplays") && !cameFrom(hub::stages::neurons);
    if (mivra.flags->get(seenFlag()) && !mayReplay)
        return;
    after(10, [this] {
        if (!mivra.frontend->isOpen() && !mivra.flashbacksDisabled && !params["disabled"])
            start();
    });
}

void Flashback::start() {
    _host = stage;
    mivra.flyers->removeAllFlyers();
    mivra.input->disable();
    mivra.notifications->hide();
    Brondel.Cursor.hide();
    Brondel.Cursor.disable();
    // Set as the flashback starts, so one that is cut short still counts as seen, while one
    // skipped by the checks in `onPostBuild` does not.
    mivra.flags->set(seenFlag(), true);

    after(beat, [this] {
        mivra.input->disable();
        _blocker = stage->createProp(coverDefinition("blocker", 0, coverZ, {{"blocksInput", true}}));
        _flash = stage->createProp(coverDefinition("flash", 1, coverZ, {{"isScenery", true}}));
        showPicture(1);
    });
}

void Flashback::showPicture(int number) {
    const std::vector<std::string> pictures = picturesOf(params["flashback"].text());
    if (number > std::ssize(pictures))
        return finish();

    _picture = stage->getVisual().add<platform::Image>(platform::Path(pictures[number - 1]), fullPicture);
    _picture->setPosition(centre());
    mivra.applyModeFilter(*_picture, true);
    if (!isOn("graphicsSepiaModeEnabled"))
        mivra.applyFilter(*_picture, "grayscale");
    flashScreen();
    // The wait shrinks with the number: the first picture stays 1500 ms and the second 1500 / 2 =
    // 750 ms, after which number 3 is past the list and `finish` runs.
    after(firstPictureTime / number, [this, number] { showPicture(number + 1); });
}

void Flashback::flashScreen() {
    _flash->toFront();
    if (isOn("graphicsScreenFlashesEnabled")) {
        light(*_flash);
        tween(*_flash,
              {.time = flashTime, .alpha = unlit, .onComplete = [flash = _flash] { flash->visual().alpha = 0; }});
    }
    play("generic-flashback");
}

void Flashback::finish() {
    flashScreen();
    _picture.reset();
    stage->removeProp(*_blocker, true);
    // This clears `_host` before the remark is due; otherwise `onUpdate` would go on hiding
    // messages, the caption among them.
    giveControlBack();
    after(beat, [this] { remark(); });
}

void Flashback::giveControlBack() {
    _host = nullptr;
    mivra.input->enable();
    mivra.hud->show();
    mivra.notifications->show();
    Brondel.Cursor.enable();
    Brondel.Cursor.show();
}

/// A caption of the flashback's own comes first: the subject's description would be what the first press on the
/// subject says, and saying it again, while it is still up, would look like nothing.
void Flashback::remark() {
    const Prop* subject = params["prop"] ? stage->getProp(params["prop"].text()) : nullptr;
    const std::vector<std::string> voices = params["voice"].texts();
    const Value caption = params["caption"] ? params["caption"] : subject ? subject->getDescription() : Value();
    if (caption)
        mivra.messages->show(mivra::Messages::parse(caption));
    else if (!voices.empty())
        play(voices[random(0, int(voices.size()) - 1)]);
}

void Flashback::onUpdate(float) {
    if (!_host)
        return;
    mivra.inventory->clearPrimaryProp();
    mivra.messages->hide();
    mivra.hud->hide();
    // The pictures are added later than the blocker, so it is raised again on each update to stay
    // above them.
    if (_blocker)
        _blocker->toFront();
}

void Flashback::onDestroy() {
    if (_host && _host == stage)
        giveControlBack();
}

} // namespace game
