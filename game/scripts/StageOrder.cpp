/*
 * Moves the player round a loop that runs from the consoles through slots 1 to 4 and back, and
 * paints the doorway to what comes next. The loop's state is kept in flags and read again at every
 * question, so a change has to be stored before anything that depends on it is asked. A move works
 * out the next name, turns it into a stage, drops carried items at the end of the loop and may
 * pass through a flashback first. The doorway is repainted whenever the stage is built or changes.
 */
#include "game/scripts/StageOrder.hpp"

#include "game/scripts/Hub.hpp"
#include "game/scripts/Locations.hpp"
#include "game/scripts/Puzzles.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/flags/Flags.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/files/Files.hpp"

namespace game {
namespace {

constexpr bool goingBackEnabled = false;
constexpr std::string_view hotelLift = "stage4-hotel-lift";

constexpr std::string_view portalTimer = "nextStageAnim";
constexpr int portalFrames = 59;
constexpr double portalFrameTime = 60;

std::string nullRoom(int slot) {
    return fmt::format("nullRoom{}", slot);
}

// Matches by substring, so an item is kept if its ID holds the key of any area. Of the plates,
// only the one called exactly "plate" is lost.
bool survivesTheHub(std::string_view item) {
    for (int area = 1; area <= areaCount; ++area)
        if (item.find(areaKey(area)) != std::string_view::npos)
            return true;
    const bool isMemoryPlate = item != "plate" && item.find("plate") != std::string_view::npos;
    return isMemoryPlate || item == "cameraAndPhotoAlbum" || item == "magnifyingLens";
}

} // namespace

// The stage must have a "stageOrder" script, since the pointer is followed unchecked; a script of
// another class throws std::bad_cast.
StageOrder& StageOrder::of(mivra::Stage& stage) {
    return dynamic_cast<StageOrder&>(*stage.getScript("stageOrder"));
}

std::optional<int> StageOrder::getAreaIndex(std::string_view stageName) {
    const Location* location = Location::ofStage(stageName);
    // A location's other stages give no area either, so only its main stage can change the current
    // one.
    if (!location || location->stageName() != stageName || location->name == "hotel")
        return std::nullopt;
    return location->area;
}

std::string StageOrder::getStageName(std::string_view location) {
    const Location* found = Location::named(location);
    return found ? found->stageName() : std::string(location);
}

int StageOrder::getCurrentArea() const {
    // A number outside the range is pulled to its nearer end, so a stored 0 reads as area 1.
    return std::clamp(mivra.flags->get("currentAreaIndex").integer(1), 1, areaCount);
}

void StageOrder::setCurrentArea(int area) {
    mivra.flags->set("currentAreaIndex", area);
}

StageOrder::Slots StageOrder::getLoadedStages() const {
    const Value saved = mivra.flags->get("loadedStages");
    Slots slots;
    for (int slot = 1; slot <= slotCount; ++slot) {
        // A save can be downloaded, and these names end up in paths.
        const std::string name = saved.at(slot - 1).text();
        // Any other name reads as the slot's own null room, so an unknown name in slot 3 becomes
        // "nullRoom3".
        slots[slot - 1] = Location::named(name) || name == "blank" ? name : nullRoom(slot);
    }
    return slots;
}

void StageOrder::setLoadedStages(const Slots& slots) {
    mivra.flags->set("loadedStages", Value::listOf(slots));
}

// A slot outside 1 to 4 throws. The list is stored before the check, which reads it back from the
// flags; emptying a slot later leaves the flag as it was.
void StageOrder::loadStage(int slot, std::string_view location) {
    Slots slots = getLoadedStages();
    slots.at(slot - 1) = location;
    setLoadedStages(slots);
    if (areAllStagesLoaded())
        set(hub::allPlatesLoaded);
}

void StageOrder::unloadStage(int slot) {
    loadStage(slot, nullRoom(slot));
}

bool StageOrder::isLoadedStageNull(int slot) const {
    return getLoadedStage(slot) == nullRoom(slot);
}

bool StageOrder::areAllStagesLoaded() const {
    // A "blank" slot counts as loaded, since only null rooms are looked for.
    return std::ranges::none_of(getLoadedStages(),
                                [](const std::string& name) { return name.starts_with("nullRoom"); });
}

bool StageOrder::areFlashbacksEnabled() const {
    return !mivra.flashbacksDisabled;
}

std::optional<int> StageOrder::slotOf(std::string_view stageName) const {
    // The lift stands for the hotel's main stage, so both find the same slot.
    const std::string entered = stageName == hotelLift ? getStageName("hotel") : std::string(stageName);
    const Slots slots = getLoadedStages();
    // With the same location in two slots, the lower slot wins.
    for (int slot = 1; slot <= slotCount; ++slot)
        if (entered == getStageName(slots[slot - 1]) || entered == nullRoom(slot))
            return slot;
    return std::nullopt;
}

// Not a pure question: asked on the main stage of an area, it also stores that area as the current
// one.
std::string StageOrder::getNextStage() {
    const mivra::Stage* current = mivra.theatre->getCurrentStage();
    if (!current)
        return {};

    const std::string& name = current->getName();
    if (name == "hub")
        return "corridor1";
    if (name == hub::stages::consoles)
        return getLoadedStage(1);
    if (const auto area = getAreaIndex(name))
        setCurrentArea(*area);
    // From slot 2 this leads to what slot 3 holds, and from slot 4 to the consoles. A stage that
    // is in no slot counts as the last, so it leads to the consoles too.
    const int slot = slotOf(name).value_or(slotCount);
    return slot < slotCount ? getLoadedStage(slot + 1) : std::string(hub::stages::consoles);
}

std::string StageOrder::doorwayTo(const std::string& memory) const {
    const Location* location = Location::named(memory);
    const std::string solved = memory + "Solved";
    return location && isSet(doorFlagOf(location->stageName())) && hasDoorway(solved) ? solved : memory;
}

bool StageOrder::hasDoorway(std::string_view picture) const {
    return engine.files.exists(fmt::format("game/images/roomPortal/{}@2x.png", picture));
}

std::string StageOrder::getPreviousStage() const {
    if (!goingBackEnabled)
        return {};
    const auto slot = slotOf(stage->getName());
    if (!slot)
        return {};
    return *slot == 1 ? std::string(hub::stages::consoles) : getStageName(getLoadedStage(*slot - 1));
}

// A stage that belongs to a location gives its area; from elsewhere, the slot being entered
// counts, so "nullRoom3" gives 3. With neither there is no flashback.
std::optional<int> StageOrder::flashbackIndex(std::string_view from, std::string_view target) const {
    if (const Location* location = Location::ofStage(from))
        return location->area;
    return slotOf(target);
}

void StageOrder::moveToNextStage() {
    const mivra::Stage* current = mivra.theatre->getCurrentStage();
    if (!current)
        return;

    const std::string target = getStageName(getNextStage());
    const bool endsLoop = target == hub::stages::consoles || target == hub::stages::memoryRoom;
    // Done before the flashback is considered, so the items go whether or not one is shown.
    if (endsLoop)
        resetStages();

    const auto index = flashbackIndex(current->getName(), target);
    const bool leavesMemories =
        (endsLoop || target.starts_with("nullRoom")) && current->getName() != hub::stages::consoles;
    // Each index has its flashback once; its flag is set just before it starts.
    if (!leavesMemories || !areFlashbacksEnabled() || !index || isSet(hub::seenNeuronFlashback(*index)))
        return goTo(target);

    set(hub::seenNeuronFlashback(*index));
    play("flashbacks-neuronFlashback");
    set(hub::currentFlashback, fmt::format("neuron{}", *index));
    set(hub::stageAfterFlashback, target);
    mivra.theatre->changeStage(hub::stages::neurons, {.time = 0});
}

void StageOrder::resetStages() {
    for (const auto& [item, definition] : mivra.inventory->getItems())
        if (wasPickedUp(item) && !survivesTheHub(item))
            forget(item);
}

void StageOrder::updateNextStageVisual() {
    // This runs several times for one stage, and without the cancel each run would add another
    // chain of frames.
    stage->cancelTimer(portalTimer);
    if (Prop* view = stage->getProp("nextStage"); view && !stage->getProp("nextStageFake"))
        if (const std::string next = getNextStage(); !next.empty()) {
            paint(*view, doorwayTo(next) + ".png");
        }
    if (stage->getProp("nextStageAnim"))
        animatePortal(*stage, getCurrentArea());
}

void StageOrder::animatePortal(mivra::Stage& host, int frame) {
    paint(*host.getProp("nextStageAnim"), fmt::format("{}.jpg", frame));
    host.performWithDelay(
        needsStandIns() ? 2 * portalFrameTime : portalFrameTime,
        [this, &host, frame] { animatePortal(host, cycled(frame, 1, portalFrames)); }, 1, std::string(portalTimer));
}

bool StageOrder::needsStandIns() const {
    return Brondel.Device.willGPUHaveIssuesWithCaptures() || !isOn("graphicsShadersEnabled");
}

void StageOrder::paint(Prop& prop, std::string_view picture) {
    const std::string path = fmt::format("images/roomPortal/{}", picture);
    if (!needsStandIns()) {
        prop.visual().asShape()->setFill(platform::Path("game/" + path));
        return mivra.applyModeFilter(prop.visual(), true);
    }

    // Where a shape cannot be given a picture, a prop that is one takes its place.
    mivra::Stage& host = prop.getStage();
    const std::string id = prop.getID() + "Fake";
    if (Prop* previous = host.getProp(id))
        host.removeProp(*previous, true);

    Value definition = prop.getParams();
    definition.set("id", id);
    Value& visual = definition.edit("visual");
    visual.set("type", "texture");
    visual.set("path", path);
    visual.set("isAbsolutePath", true);
    visual.set("fillColour", {});
    // Taken from the prop as it is now, not from its definition, so a changed alpha carries over.
    visual.set("alpha", prop.visual().alpha);
    mivra.applyModeFilter(host.createProp(std::move(definition)).visual(), true);
    prop.hide();
    host.zSort();
}

} // namespace game
