/*
 * Saves, switches, clears, exports and imports the numbered slots that hold the player's progress.
 * The managers keep the current slot's state in memory, and its index gives the name under which
 * it is stored. A switch writes the old slot before the index moves, then loads the new flags and
 * lets the managers take the slot up. Reset and import share a step that clears memory alone: a
 * reset saves straight after it, an import only once its data is in.
 */
#include "mivra/core/Core.hpp"

#include "mivra/camera/Camera.hpp"
#include "mivra/core/SavingIndicator.hpp"
#include "mivra/core/SlotJournal.hpp"
#include "mivra/flags/Flags.hpp"
#include "mivra/flyers/Flyers.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/hints/Hints.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/data/Container.hpp"
#include "mivra/libs/inventory/Inventory.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/libs/utilities/Utilities.hpp"
#include "mivra/locations/Locations.hpp"
#include "mivra/managers/Build.hpp"
#include "mivra/messages/Messages.hpp"
#include "mivra/notifications/Notifications.hpp"
#include "mivra/photoAlbum/PhotoAlbum.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/files/Files.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/Scheduler.hpp"

#include <algorithm>

namespace mivra {

namespace {

using platform::Path;

constexpr std::string_view currentSlotFile = "currentSlot.dat";
constexpr std::string_view playTimeFlag = "game-playTime";

/// "slot<number>-<seconds>.jpg", or ".png".
bool isThumbnailName(std::string_view name, const Slot& slot) {
    // The dash closes the number: slot 1 has the prefix "slot1-", so "slot12-1700.jpg" is not
    // taken for its picture.
    const std::string prefix = slot.name + "-";
    if (!name.starts_with(prefix) || !(name.ends_with(".jpg") || name.ends_with(".png")))
        return false;
    name.remove_prefix(prefix.size());
    // Both endings have four characters, so one length serves. They cannot overlap the prefix,
    // which ends in a dash.
    name.remove_suffix(std::string_view(".jpg").size());
    // The name becomes the path of a file to delete, so only digits may remain: "slot1-1700.jpg"
    // leaves "1700" and passes, "slot1-a/b.jpg" does not.
    return !name.empty() && std::ranges::all_of(name, [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

void Core::save() {
    engine.events.dispatch(Event{Event::Type::Save, Event::Phase::Began});
    // Without a play time no slot is in memory yet, as when load() first calls this, and a write
    // would put that empty state over the stored game.
    if (_playTime) {
        _savingIndicator->show();
        SlotJournal(context()).save(getCurrentSlotName());
    }
    _lastSaveTime = engine.clock.epochSeconds();
    engine.events.dispatch(Event{Event::Type::Save, Event::Phase::Ended});
}

void Core::load(int slotNumber, bool openLoadScreen) {
    engine.events.dispatch(Event{Event::Type::Load, Event::Phase::Began});
    theatre->destroyCurrentStage();
    if (_playTime)
        flags->set(playTimeFlag, *_playTime, {}, true);
    save();

    // The index moves only after save(), which takes the name to write under from it.
    _currentSlotIndex = slotNumber;
    flags->load(getCurrentSlotName());
    takeUpSlot();
    // Closing first makes the toggle open the menu, whichever state it was in.
    frontend->close(true);
    frontend->toggle(openLoadScreen);
    if (openLoadScreen)
        frontend->showScreen("loadGame");
    engine.files.write(Path::document(currentSlotFile), std::to_string(slotNumber));
    engine.events.dispatch(Event{Event::Type::Load, Event::Phase::Ended});
}

void Core::takeUpSlot() {
    // The flags must be loaded by now. A negative time counts as 0, and once the time has a value
    // save() begins to write.
    _playTime = std::max(0, flags->get(playTimeFlag).integer());
    for (Manager* manager :
         std::initializer_list<Manager*>{camera.get(), theatre.get(), inventory.get(), locations.get()})
        manager->onLoad(getCurrentSlotName());
}

void Core::reset(bool resetSettings, bool keepPhotos) {
    // The picture's name is kept in a flag, so the file is removed before clearSlot() resets the
    // flags.
    if (const auto thumbnail = getSlotImage(_currentSlotIndex))
        engine.files.remove(Path::document(*thumbnail));
    clearSlot(resetSettings, keepPhotos);
    save();
    afterReset();
}

void Core::clearSlot(bool resetSettings, bool keepPhotos) {
    // Read before the flags are reset and put back afterwards, so a slot first played under an
    // older version still says so.
    const std::string version = flags->get("originalVersion").text(build->versionNumber());
    if (resetSettings)
        Brondel.Settings.reset();
    // Zero rather than none, because save() writes nothing without a play time.
    _playTime = 0;

    flags->reset();
    inventory->reset();
    locations->reset();
    flyers->reset();
    messages->reset();
    theatre->reset();
    hud->reset();
    if (!keepPhotos) {
        camera->reset();
        photoAlbum->reset();
    }
    notifications->reset();
    hints->reset();

    flags->set("originalVersion", version);
    for (const char* flag : {"frontendClosed", "playGamePressed", "gameStarted"})
        flags->set(flag, false);
}

void Core::afterReset() {
    if (!theatre->firstStageBeforeFirstChapter().empty() && frontend->isOpen())
        leaveMenuSoon();
    engine.events.dispatch(Event{Event::Type::Game, Event::Phase::Reset});
}

void Core::leaveMenuSoon() {
    engine.scheduler.performWithDelay(1, [this] {
        // The menu may have closed during the delay, and a toggle would then open it again. The
        // flag is set either way.
        if (frontend->isOpen())
            frontend->toggle(true);
        flags->set("frontendClosed", true);
    });
}

std::string Core::getCurrentSlotName() const {
    return Slot(_currentSlotIndex).name;
}

int Core::readLastSlotIndex() const {
    const std::string text = engine.files.read(Path::document(currentSlotFile)).value_or("");
    // Slot 1 stands in for a missing file, text that is no number and anything below 1: "4" gives
    // 4, "-3" gives 1.
    return std::max(1, Value(brondel::Utilities::toNumber(text).value_or(1)).integer());
}

std::optional<std::string> Core::getSlotImage(int slotNumber) const {
    const std::string name = flags->get("game-slotImage", slotNumber).text();
    return isThumbnailName(name, slotNumber) ? std::optional(name) : std::nullopt;
}

Value Core::exportSlot() {
    return Value::Map{{"flags", flags->exportData().value_or("")},
                      {"inventory", inventory->exportData().value_or("")},
                      {"settings", Brondel.Settings.exportValues(true)}};
}

bool Core::importSlot(const Value& data) {
    const std::string flagsText = data["flags"].text();
    const std::string settingsText = data["settings"].text();
    // All three parts are checked before the first change, since clearSlot() cannot be undone.
    if (!brondel::Container::canImport(flagsText) ||
        !Brondel.Inventory.getInventory(getCurrentSlotName()).canImport(data["inventory"]) ||
        !brondel::Settings::canImport(settingsText, true))
        return false;

    // The fresh slot stays in memory, so that the disk goes from the old game straight to the imported one, and a
    // save that is cut short leaves one of the two.
    const std::optional<std::string> oldThumbnail = getSlotImage(_currentSlotIndex);
    clearSlot(false, true);
    afterReset();
    engine.events.dispatch(Event{Event::Type::Load, Event::Phase::Began});
    flags->importData(flagsText);
    inventory->importData(data["inventory"]);
    Brondel.Settings.importValues(settingsText, true);
    save();
    // The old picture goes only after the save, and stays if the imported flags name the same
    // file.
    if (oldThumbnail && oldThumbnail != getSlotImage(_currentSlotIndex))
        engine.files.remove(Path::document(*oldThumbnail));
    takeUpSlot();
    input->enable();
    engine.events.dispatch(Event{Event::Type::Load, Event::Phase::Ended});
    return true;
}

} // namespace mivra
