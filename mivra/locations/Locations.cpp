/*
 * Tracks the player's area, the locations registered for it and those unlocked or visited, and
 * keeps this state in flags so that a loaded game can restore it. setArea schedules enterArea,
 * which swaps the area, drops the unlocks of another area and registers the new locations. From
 * then on update tests the unlock rules, and unlockLocation records and announces what has opened.
 * Travel from the map arrives at changeLocation, which asks the theatre for the stage. The area
 * pointers point into _areas, which is filled only in the constructor.
 */
#include "mivra/locations/Locations.hpp"

#include "mivra/audio/Audio.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/flags/Flags.hpp"
#include "mivra/flyers/Flyers.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/libs/terminal/Terminal.hpp"
#include "mivra/locations/MapScreen.hpp"
#include "mivra/messages/Messages.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/time/Scheduler.hpp"

#include <algorithm>

namespace mivra {

namespace {

constexpr std::string_view currentAreaFlag = "locations-currentArea";
constexpr std::string_view previousAreaFlag = "locations-previousArea";
constexpr std::string_view unlockedFlag = "locations-unlockedLocations";
constexpr std::string_view visitedLocationsFlag = "locations-visitedLocations";
constexpr std::string_view visitedAreasFlag = "locations-visitedAreas";

constexpr double areaChangeDelay = 50;
/// Of the common jingle, under a location's own sound.
constexpr float duckedVolume = 0.25f;

// Brings a stage name into the form that the configured names are compared in: "attic/desk"
// becomes "attic-desk".
std::string dashed(std::string stageName) {
    std::ranges::replace(stageName, '/', '-');
    return stageName;
}

} // namespace

Locations::Locations(const Context& context) : Manager(context) {
    const Value config = readConfig("locations");
    _areas = parseAreas(config["areas"]);
    _isDisabled = config["disabled"].boolean();
    _map = std::make_unique<MapScreen>(context, config);
    registerCommands();
    _events = engine.events.on(this, &Locations::onEvent);
}

Locations::~Locations() = default;

void Locations::registerCommands() {
    // The words after the ID are `silent` and `force`, in that order.
    Brondel.Terminal.registerCommand(
        "unlockLocation",
        [this](const Value& words) { unlockLocation(words.at(0).toString(), bool(words.at(1)), bool(words.at(2))); },
        "Unlock a location.");
    Brondel.Terminal.registerCommand(
        "lockLocation", [this](const Value& words) { lockLocation(words.at(0).toString()); }, "Lock a location.");
}

void Locations::update(float dt) {
    _map->update(dt);
    // A rule that stays true acts once, because unlocked locations are skipped. A location that
    // was locked by hand opens again on the next update if its rule still holds. The loop walks
    // the area's list, so adding to _unlocked does not disturb it.
    for (const Location& location : getRegisteredLocations())
        if (!isLocationUnlocked(location.id) && isUnlockRuleMet(location))
            unlockLocation(location.id);
}

bool Locations::input(const PointerEvent& event) {
    return _map->input(event);
}

void Locations::button(const ButtonEvent& event) {
    _map->button(event);
}

void Locations::onLoad(const std::string&) {
    _location.reset();
    // This only schedules the entry, so the lists read below are in place before enterArea runs.
    // Without a saved area the current one is entered again. Skipping the arrival unlocks keeps
    // them from adding to the loaded list.
    setArea(mivra.flags->get(currentAreaFlag).text(_area ? _area->id : ""), true);
    _unlocked = mivra.flags->get(unlockedFlag).texts();
    _visitedLocations = mivra.flags->get(visitedLocationsFlag);
    _visitedAreas = mivra.flags->get(visitedAreasFlag);
}

// Clears the state in memory and writes no flag. _area stays, and onLoad falls back on it.
// Dropping the pending change keeps an area asked for earlier from arriving after the reset.
void Locations::reset() {
    close();
    lockAllLocations();
    _visitedLocations = {};
    _visitedAreas = {};
    _location.reset();
    _areaChange.reset();
}

void Locations::onEvent(const Event& event) {
    if (event.is(Event::Type::Camera, Event::Phase::PrePhoto) && isOpen()) {
        close();
    } else if (event.is(Event::Type::Stage, Event::Phase::Loaded)) {
        const std::string stageName = dashed(event.stage);
        // All areas are searched, not just the current one, and close-ups count as well, so one
        // stage can mark several locations as visited.
        for (const auto& [areaID, area] : _areas)
            for (const Location& location : area.locations)
                if (location.holds(stageName))
                    markVisited(location.id);
    }
}

void Locations::setArea(std::string_view areaID, bool skipUnlocks) {
    // Dropping the pending task first makes the last call win, and lets an empty ID simply cancel
    // the change. The ID is copied into the closure because the view may not live as long as the
    // delay.
    _areaChange.reset();
    if (!areaID.empty())
        _areaChange = engine.scheduler.performWithDelay(
            areaChangeDelay, [this, areaID = std::string(areaID), skipUnlocks] { enterArea(areaID, skipUnlocks); });
}

void Locations::enterArea(const std::string& areaID, bool skipUnlocks) {
    // An unknown ID leaves _area null and ends here, with the flags and the registered locations
    // still those of the area before.
    const Area* previous = std::exchange(_area, getAreaFromID(areaID));
    if (!_area)
        return;

    mivra.flags->set(currentAreaFlag, areaID);
    // Read afresh from the flag, so that this visit is added to what is stored there.
    _visitedAreas = mivra.flags->get(visitedAreasFlag);
    _visitedAreas.set(areaID, true);
    mivra.flags->set(visitedAreasFlag, _visitedAreas);
    if (Brondel.Settings.get("autosaveEnabled") && Brondel.Settings.get("autosaveOnSceneChange"))
        saveUnlessOnConsole();
    _map->setTitle(_area->name);

    // Unlocks last for one area: going from "hotel" to "harbour" clears them, while entering
    // "hotel" again, or entering a first area with no previous one stored, keeps them. The test
    // must come before the flag is overwritten below, or the two IDs would always match.
    if (mivra.flags->get(previousAreaFlag).text(areaID) != areaID)
        lockAllLocations();
    mivra.flags->set(previousAreaFlag, areaID);
    // Must be set before the arrival unlocks, since those go through the registered locations
    // alone.
    _registered = _area;
    if (!skipUnlocks)
        unlockOnArrival();

    // Entering the same area again repeats the steps above but sends no event.
    if (_area != previous)
        engine.events.dispatch(AreaChangedEvent{areaID});
}

// Unlocks the location that the player stands in, whatever its rules say, along with those open by
// default. Both are silent, so arriving raises no popup.
void Locations::unlockOnArrival() {
    for (const Location& location : getRegisteredLocations()) {
        const bool isHere = currentlyInLocation(location.id);
        if (isHere)
            _location = location.id;
        if (isHere || location.isUnlockedByDefault)
            unlockLocation(location.id, true);
    }
}

const Area* Locations::getAreaFromID(std::string_view areaID) const {
    const auto found = _areas.find(areaID);
    return found == _areas.end() ? nullptr : &found->second;
}

bool Locations::hasAreaBeenVisited(std::string_view areaID) const {
    return bool(_visitedAreas[areaID]);
}

const Location* Locations::isStageInArea(std::string_view stageName, std::string_view areaID) const {
    if (const Area* area = getAreaFromID(areaID))
        for (const Location& location : area->locations)
            if (location.holds(stageName))
                return &location;
    return nullptr;
}

// Searches only while no location is remembered, then keeps the answer. A change of stage does not
// refresh it; arrival, travel, loading and reset do the writing. If several registered locations
// hold the stage, the last one is kept.
const std::optional<std::string>& Locations::getLocation() {
    if (!_location)
        for (const Location& location : getRegisteredLocations())
            if (currentlyInLocation(location.id))
                _location = location.id;
    return _location;
}

const Location* Locations::getLocationFromID(std::string_view id) const {
    // The current area comes first, so an ID that is used in two areas means the one in this area.
    if (const Location* registered = findRegistered(id))
        return registered;
    for (const auto& [areaID, area] : _areas)
        if (const Location* location = area.find(id))
            return location;
    return nullptr;
}

std::span<const Location> Locations::getRegisteredLocations() const {
    // With nothing registered the span is empty, so the loops over it do nothing and no rule can
    // unlock a location until an area is entered.
    return _registered ? _registered->locations : std::span<const Location>();
}

const Location* Locations::findRegistered(std::string_view id) const {
    return _registered ? _registered->find(id) : nullptr;
}

bool Locations::currentlyInLocation(std::string_view id) const {
    const Stage* stage = mivra.theatre->getCurrentStage();
    const Location* location = findRegistered(id);
    return stage && location && location->holds(dashed(stage->getName()));
}

bool Locations::hasLocationBeenVisited(std::string_view id) const {
    return bool(_visitedLocations[id]);
}

bool Locations::isStageInLocation(std::string_view stageName, std::string_view id) const {
    return std::ranges::any_of(_areas, [&](const auto& area) {
        const Location* location = isStageInArea(stageName, area.first);
        return location && location->id == id;
    });
}

void Locations::changeLocation(const std::string& id) {
    const Location* location = findRegistered(id);
    if (!location)
        return;

    mivra.inventory->deselectCurrentlySelectedItem();
    mivra.flyers->removeAllFlyers();
    close();
    mivra.inventory->show();
    // Tested only after the map has closed, so choosing the current location still takes the
    // player back to the scene, without loading the stage again.
    if (Brondel.Settings.get("locationsCurrentLocationJumpingDisabled") && currentlyInLocation(id))
        return;

    // Set directly, because getLocation does not search again while an older location is
    // remembered.
    _location = id;
    mivra.theatre->changeStage(location->stage);
    markVisited(id);
    engine.events.dispatch(LocationChangedEvent{id});
    saveUnlessOnConsole();
}

void Locations::markVisited(const std::string& id) {
    _visitedLocations.set(id, true);
    mivra.flags->set(visitedLocationsFlag, _visitedLocations);
}

bool Locations::isLocationUnlocked(std::string_view id) const {
    return std::ranges::find(_unlocked, id) != _unlocked.end();
}

// Goes by visits to the main stage, not by _visitedLocations: a location seen only through a
// close-up still counts as new. One without a main stage never does.
bool Locations::newLocationsAvailable() const {
    return std::ranges::any_of(_unlocked, [this](const std::string& id) {
        const Location* location = findRegistered(id);
        return location && !location->stage.empty() && !mivra.theatre->hasStageBeenVisited(location->stage);
    });
}

void Locations::unlockLocation(const std::string& id, bool silent, bool force) {
    const Location* location = findRegistered(id);
    // `force` gets past the check for duplicates, so an ID can stand in the list twice;
    // lockLocation then takes off one entry at a time.
    if (!location || (isLocationUnlocked(id) && !force))
        return;

    _unlocked.push_back(id);
    // `silent` wins over `force`: with both set, the location is listed but not announced.
    if (!silent && (force || !mivra.theatre->hasStageBeenVisited(location->stage)))
        announce(*location);
    mivra.flags->set(unlockedFlag, Value::listOf(_unlocked));
    saveUnlessOnConsole();
}

void Locations::lockLocation(const std::string& id) {
    const auto last = std::find(_unlocked.rbegin(), _unlocked.rend(), id);
    if (!findRegistered(id) || last == _unlocked.rend())
        return;
    // Turns the reverse iterator into a forward one for the same element. In [a, b, a] the search
    // for a stops at index 2, where last.base() is 3 and std::next(last).base() is 2, so [a, b]
    // remains.
    _unlocked.erase(std::next(last).base());
    mivra.flags->set(unlockedFlag, Value::listOf(_unlocked));
}

void Locations::onItemExamine(std::string_view itemID) {
    for (const Location& location : getRegisteredLocations())
        if (std::ranges::count(location.itemExamineUnlock, itemID) > 0)
            unlockLocation(location.id);
}

// One met rule is enough, and a location without rules is never opened from here. Rules about
// examined items are not tested, since onItemExamine handles those when it is called.
bool Locations::isUnlockRuleMet(const Location& location) const {
    const auto wasPickedUp = [this](const std::string& item) { return mivra.inventory->hasItemBeenPickedUp(item); };
    if (location.flyerGroupUnlock && mivra.flyers->isGroupLocked(*location.flyerGroupUnlock))
        return true;
    if (location.inventoryItemUnlock && wasPickedUp(*location.inventoryItemUnlock))
        return true;
    // This list settles the answer: with one of two items picked up the result is false, even if
    // the stage rule below would be met.
    if (location.inventoryItemsUnlock)
        return std::ranges::all_of(*location.inventoryItemsUnlock, wasPickedUp);
    if (location.flyerUnlock && mivra.flyers->isFlyerVisible(*location.flyerUnlock))
        return true;
    return location.stageUnlock && mivra.theatre->hasStageBeenVisited(*location.stageUnlock);
}

void Locations::announce(const Location& location) {
    // The event holds a reference, not a copy; it refers to an entry of _areas, which outlives the
    // dispatch.
    engine.events.dispatch(LocationUnlockedEvent{location});
    mivra.messages->show(location.message);
    mivra.frontend->showPopup("newLocation", {}, Value::Map{{"location", location.id}});
    mivra.audio->play("locations-unlock", {.volume = location.unlockSound ? duckedVolume : 1});
    if (location.unlockSound)
        mivra.audio->play(*location.unlockSound);
}

// Each save that this class asks for passes through here, so on a console none of them is made.
void Locations::saveUnlessOnConsole() {
    if (!Brondel.Device.isConsole())
        mivra.save();
}

void Locations::open() {
    _map->open();
}

void Locations::close() {
    _map->close();
}

bool Locations::isOpen() const {
    return _map->isOpen();
}

} // namespace mivra
