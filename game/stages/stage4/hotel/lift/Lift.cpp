/*
 * Takes two keys in two places: the lift key goes into the lock and calls the lift, and the hotel
 * key opens the doors and sets the flag that lets a click move on to the next stage. Each handler
 * sets its flag first and then updates the pictures, while build derives the same pictures from
 * the flags on a later visit.
 */
#include "game/scripts/StageOrder.hpp"
#include "game/stages/stage4/hotel/Hotel.hpp"

namespace game::hotel {
namespace {

/// The way out, with its controls beside it. The lift key only calls it; the hotel key opens its doors.
class Lift final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        showDoors();
        showIf(isSet(keyPlaced), {"key", "keyTurned", "screenAnim"});
        hideIf(isSet(keyPlaced), {"display"});
        showIf(isSet(hatchUnlocked), {"hatchOpen", "hatchKey"});
        hideIf(isSet(keyPlaced) || wasPickedUp("liftKey"), {"hatchKey"});
        showIf(isSet(boxUnlocked), {"boxOpen"});
        blinkSmokeDetector(*stage);

        // The closed and the open doors are separate props, so both get the handler; until the
        // flag is set, a click only rattles them.
        for (const char* way : {"doors", "door"})
            onClick(way, [this] { isSet(mainDoorUnlocked) ? StageOrder::of(*stage).moveToNextStage() : rattle(); });
        onUse("hotelDoorKey", "doors", [this] { unlock(); });
        onUse("liftKey", "lock", [this] { call(); });
    }

    void showDoors() {
        const bool areOpen = isSet(mainDoorUnlocked);
        showIf(!areOpen, {"doors"});
        showIf(areOpen, {"door", "nextStageAnim"});
    }

    void unlock() {
        set(mainDoorUnlocked);
        useUp("hotelDoorKey");
        play("generic-keyInsert");
        play("generic-doorUnlock");
        play("hotel-liftOpen");
        // Reads the flag set above, so it must come after it to swap the closed doors for the open
        // one.
        showDoors();
    }

    void call() {
        set(keyPlaced);
        useUp("liftKey");
        show({"key"});
        play("generic-keyInsert");
        // The key is seen upright before it turns. As keyPlaced is already set, leaving during the
        // pause costs nothing: build shows the turned key next time.
        after(revealDelay, [this] {
            show({"keyTurned", "screenAnim"});
            hide({"display"});
            play("hotel-liftCall");
        });
    }
};

} // namespace

void addLift(ScriptRegistry& scripts) {
    scripts.add<Lift>(stages::lift, stages::main);
}

} // namespace game::hotel
