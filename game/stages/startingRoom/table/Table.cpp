/*
 * Runs a lock of four lamps that opens a hatch with a key, and hands out two of the plates. A
 * click on a lamp goes to press, which enters its position in _lamps and either opens the hatch
 * or, off track, clears the lamps for another try. The flag hatchOpen carries the result to the
 * next build, while the presses themselves are not kept.
 */
#include "game/stages/startingRoom/PlateStage.hpp"

namespace game::hub {
namespace {

/// Four lamps, lit in the order of the verse in the bag, open the hatch that holds the room's key.
class Table final : public PlateStage {
public:
    using PlateStage::PlateStage;

private:
    void build() override {
        const bool isOpen = isSet(hatchOpen);
        hideIf(isOpen, {"lid"});
        showIf(isOpen, {"open"});
        showIf(isOpen && !wasPickedUp("stage0Key") && !isSet(doorOpen), {"key", "keyHotspot"});
        // _lamps starts empty at a new build, so the lamps of an open hatch are lit and disabled
        // here, or they could be played again.
        if (isOpen) {
            lightAll("light", true);
            stage->disableProps("light");
        }
        hideIf(wasPickedUp("plateCastle"), {"castle"});
        hideIf(wasPickedUp("plateSchool"), {"school"});
        hideIf(isSet(doorUnlocked(1)), {"castle", "school", "plate"});
        showIf(isSet(doorOpen), {"doorOpen"});

        onClick("light", [this](Prop& lamp) { press(lamp); });
        // Either plate yields both, and takePlates skips one already held: with the castle taken
        // in the room, a click on the school adds just the school.
        for (const char* plate : {"castle", "school"}) {
            onClick(plate, [this] {
                takePlates({"plateCastle", "plateSchool"});
                hide({"castle", "school"});
            });
        }
        onClick("keyHotspot", [this] {
            hide({"key", "keyHotspot"});
            pickUp("stage0Key");
        });
    }

    void press(Prop& lamp) {
        // Ignores a lamp that is already entered and, once the order is broken, further presses
        // until the delayed clear below has run.
        if (!_lamps.isOnTrack() || _lamps.contains(lamp["position"]))
            return;
        tween(lamp, {.time = 250, .alpha = 1});
        play("generic-beep");

        if (_lamps.enter(lamp["position"]) == Verdict::Right) {
            set(hatchOpen);
            reveal({"open", "key", "keyHotspot"});
            after(revealDelay, [this] {
                hide({"lid"});
                play("generic-accessGranted");
            });
        } else if (!_lamps.isOnTrack()) {
            after(revealDelay, [this] {
                _lamps.clear();
                lightAll("light", false);
                play("generic-accessDenied");
            });
        }
    }

    OrderedPresses _lamps{"right", "top", "bottom", "left"};
};

} // namespace

void addTable(ScriptRegistry& scripts) {
    scripts.add<Table>(stages::table, stages::startingRoom);
}

} // namespace game::hub
