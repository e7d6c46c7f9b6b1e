/*
 * Stages the door of the current area as locked, open or, in the last area, as a portal, from
 * flags that outlast the visit. Using the area's key starts a chain of timers and flickers, from
 * unlock through showRoom and the door animation to onDoorOpened, with the HUD hidden until its
 * end. The plates found behind the door replace those of the finished area, whether they are
 * clicked or the player simply leaves. Leaving also moves StageOrder on, so that the next visit
 * finds the next door.
 */
#include "game/scripts/CloseUp.hpp"
#include "game/scripts/Cover.hpp"
#include "game/scripts/Hub.hpp"
#include "game/scripts/Locations.hpp"
#include "game/scripts/StageOrder.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/theatre/Theatre.hpp"

namespace game::hub {
namespace {

// Keeps the order of the locations table. An area without locations gives an empty list, which
// arePlatesCollected takes as collected.
std::vector<std::string> platesOf(int area) {
    std::vector<std::string> plates;
    for (const Location& location : locations)
        if (location.area == area)
            plates.push_back(location.plate());
    return plates;
}

/// The room under the hub. Each area's key opens its door once more, onto a room of Brannoc's past and the plates of
/// the next area; the last opens onto the way out.
class MemoryRoom final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    // Serves both as the number of pictures in the animation and as the frame on which the open
    // door rests, so the two stay in step.
    static constexpr int doorFrames = 29;

    void build() override {
        // The area comes first, since the paths of the new props are made from it, and the props
        // must exist before the lines below can hide or show them.
        _area = StageOrder::of(*stage).getCurrentArea();
        createPropsOfArea();

        const bool isOpen = isSet(doorUnlocked(_area));
        const bool isPortalOpen = isSet(doorUnlocked(areaCount));
        hide({"items", "itemsAndRoom", "doorAnimation"});
        hideIf(isOpen, {"lock", "door"});
        // The emblems are the cellar's own, and answer only while no room of the past lies over its wall.
        showIf(!isOpen, {"emblems"});
        // The medallions of the areas whose doors have opened are gilded, on the wall and on the lock.
        for (const std::string_view id : {"medallions", "lockMedallions"})
            prop(id).as<States>().setState(std::max(1, _area - 1));
        showIf(!isOpen && _area > 1, {"medallions", "lockMedallions"});
        // The area's own room, as its door animation leaves it; behind door 4 the portal's light falls over it.
        prop("room").as<States>().setState(_area);
        showIf(isOpen, {"room"});
        showIf(isOpen && !isPortalOpen, {"blankOpen"});
        // The plates lie there only until the next area's set has been picked up, so they cannot
        // be taken a second time on a later visit.
        showIf(isOpen && _area < areaCount && !arePlatesCollected(_area + 1), {"plate"});
        showIf(isPortalOpen, {"portalDoor", "neuronAnim"});
        // The two portal pictures are created in the last area only, so they may be asked for only
        // there.
        if (_area == areaCount)
            showIf(isPortalOpen, {"portalLight", "portalDark"});

        auto& door = prop("doorAnimation").as<Animation>();
        door.pause();
        // A locked door waits on frame 1, from which showRoom lets it run; an opened one rests on
        // its last frame.
        door.setFrame(isOpen ? doorFrames : 1);
        door.setListener([this](const mivra::AnimationEvent& event) {
            if (event.phase == mivra::AnimationEvent::Phase::Ended)
                onDoorOpened();
        });
        refreshBackTarget();

        onClick("door", [this] { rattle(); });
        onClick("plate", [this] {
            hide({"plate"});
            exchangePlates(_area);
            handOut({}, platesCaption);
        });
        onUse(areaKey(_area), [this] { unlock(); });
    }

    void createPropsOfArea() {
        // insert leaves keys that are already there untouched, so a caller's own id, stageIndex or
        // visual would win. Passing any keys also replaces the default isScenery, which is why the
        // plate does not carry it.
        const auto create = [this](std::string_view id, Value visual, Value::Map keys = {{"isScenery", true}}) {
            keys.insert({{"id", id}, {"stageIndex", _area}, {"visual", std::move(visual)}});
            stage->createProp(std::move(keys));
        };
        const auto picture = [this](std::string_view file, float z) {
            return Value::Map{{"type", "texture"}, {"path", fmt::format("stage{}/{}", _area, file)}, {"z", z}};
        };

        create("items", picture("items.jpg", 0.2f));
        create("itemsAndRoom", picture("itemsAndRoom.jpg", 0.3f));
        create("doorAnimation", Value::Map{{"type", "animation"},
                                           {"path", fmt::format("doorAnim{}/1.jpg", _area)},
                                           {"count", doorFrames},
                                           {"time", 2},
                                           {"z", 1},
                                           {"width", fullPicture.width},
                                           {"height", fullPicture.height}});
        create("plate", picture("tiles.png", 101), {{"name", "|plates|"}, {"verb", "pickUp"}});
        if (_area == areaCount) {
            create("portalDark", picture("portalDark.png", 101));
            create("portalLight", picture("portalLight.png", 101));
        }
    }

    void unlock() {
        set(doorUnlocked(_area));
        useUp(areaKey(_area));
        hide({"door", "emblems"});
        for (const std::string_view id : {"lock", "lockMedallions"})
            tween(prop(id), {.time = 250, .alpha = unlit});
        play("generic-doorUnlock");

        // The finished area's memories leave the consoles, so that the next area starts with empty
        // slots.
        for (int slot = 1; slot <= StageOrder::slotCount; ++slot)
            StageOrder::of(*stage).unloadStage(slot);
        if (_area < areaCount)
            for (const std::string& plate : platesOf(_area == 1 ? 1 : _area + 1))
                forget(plate);

        // Set before the first delay, so that the HUD stays hidden through the whole chain, pauses
        // included. Only the last flicker in onDoorOpened clears it.
        _isOpeningDoor = true;
        after(revealDelay, [this] { flickerIn("items", {}, [this] { after(revealDelay, [this] { showRoom(); }); }); });
    }

    void showRoom() {
        flickerIn("itemsAndRoom", {}, [this] {
            after(revealDelay, [this] {
                show({"doorAnimation"});
                play("downstairsRoom-doorOpen");
                prop("doorAnimation").as<Animation>().resume();
            });
        });
    }

    void onDoorOpened() {
        auto& door = prop("doorAnimation").as<Animation>();
        door.pause();
        door.setFrame(doorFrames, true);

        after(500, [this] {
            // Rooms 1 and 2 have two recordings, one of which is drawn by lot, as in room1a or
            // room1b; later rooms have one without a letter, as in room3.
            const char* take = _area > 2 ? "" : random(0, 1) == 0 ? "a" : "b";
            play(fmt::format("brannoc-endRooms-room{}{}", _area, take));
        });
        // Counted from the door's opening like the timer above, so the flicker begins 3000 after
        // the voice, not 3500.
        after(3500, [this] {
            if (_area < areaCount)
                return flickerIn("blankOpen", "plate", [this] { _isOpeningDoor = false; });
            flickerIn("portalLight", "neuronAnim", [this] {
                // From here onUpdate reaches refreshBackTarget again, which in the last area takes
                // away the way back.
                _isOpeningDoor = false;
                flickerIn("portalDark", {}, {});
                show({"portalDoor"});
            });
        });
    }

    // The callbacks run later but hold id and companion as views, so both must outlive the
    // flicker, as string literals do. The companion appears and vanishes with the main prop, but
    // its alpha is left alone.
    void flickerIn(std::string_view id, std::string_view companion, Action done) {
        const auto setShown = [this, id, companion](bool isShown) {
            showIf(isShown, {id});
            if (!companion.empty())
                showIf(isShown, {companion});
        };
        flicker({.on =
                     [this, id, setShown](float alpha) {
                         setShown(true);
                         prop(id).visual().alpha = alpha;
                     },
                 .off = [setShown] { setShown(false); },
                 .done = std::move(done)});
    }

    bool arePlatesCollected(int area) const {
        return std::ranges::all_of(platesOf(area), [this](const std::string& plate) { return wasPickedUp(plate); });
    }

    // Needs an area below areaCount, because it hands out the set of the one after it. Both
    // callers see to that.
    void exchangePlates(int finishedArea) {
        for (const std::string& plate : platesOf(finishedArea))
            useUp(plate);
        for (const std::string& plate : platesOf(finishedArea + 1))
            pickUpSilently({plate});
    }

    /// Nobody leaves without the next plates.
    bool onGoToPreviousStage() override {
        // Goes upwards, so the highest area reached is set last. With doors 1 and 2 open and the
        // plates of area 3 not yet taken, the turn for area 2 hands them over and then sets area
        // 3.
        for (int area = 1; area < areaCount; ++area) {
            if (isSet(doorUnlocked(area)) && !arePlatesCollected(area + 1)) {
                exchangePlates(area);
                sayOnArrival(platesCaption);
            }
            if (arePlatesCollected(area + 1))
                StageOrder::of(*stage).setCurrentArea(area + 1);
        }
        return false;
    }

    void onUpdate(float) override {
        if (_isOpeningDoor)
            return mivra.hud->hide();
        mivra.hud->show();
        refreshBackTarget();
    }

    void refreshBackTarget() {
        if (_area == areaCount && isSet(doorUnlocked(areaCount)))
            mivra.theatre->setPreviousStageName({});
    }

    // Read once in build. It stays on the door being shown even when leaving moves StageOrder to
    // the next area.
    int _area = 1;
    bool _isOpeningDoor = false;
};

} // namespace

void addMemoryRoom(ScriptRegistry& scripts) {
    scripts.add<MemoryRoom>(stages::memoryRoom, stages::consoles);
}

} // namespace game::hub
