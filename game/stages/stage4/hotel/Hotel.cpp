/*
 * Shows the lobby as the hotel's puzzles have left it and handles the one puzzle solved here,
 * prying open the crate. Flags set in the lift, the key switch, the luggage lock and the keypad
 * decide which pictures appear and where a click leads. addScripts registers the lobby and the
 * evacuation sign, then calls one function for each remaining group of close-ups.
 */
#include "game/stages/stage4/hotel/Hotel.hpp"

#include "game/scripts/MainStage.hpp"
#include "game/stages/stage4/cell/Cell.hpp"
#include "game/stages/stage4/underpass/Underpass.hpp"

namespace game::hotel {
namespace {

/// The way out is the lift, which takes its key here but is walked through in its close-up.
class Lobby final : public MainStage {
public:
    using MainStage::MainStage;

private:
    void build() override {
        addExit({.closedDoor = {"door"},
                 .spentItems = {"liftKey"},
                 .door = "lift",
                 .isWalkedThrough = false,
                 .onUnlocked = [this] { play("hotel-liftOpen"); }});
        markUsedIf(isSet(cell::micPlaced) || isSet(underpass::voiceHatchUnlocked) || wasPickedUp("stage4Key"),
                   {"microphone"});

        showIf(isSet(keyPlaced), {"screenAnim", "switchKey"});
        showIf(isSet(boxUnlocked), {"boxOpen"});
        showIf(isSet(safeUnlocked), {"safeOpen", "safeKey"});
        // Must follow the line above, which would otherwise show the key again in a safe that has
        // already been emptied. The hatch's key below is handled in the same way.
        hideIf(isSet(mainDoorUnlocked) || wasPickedUp("hotelDoorKey"), {"safeKey"});
        showIf(isSet(hatchUnlocked), {"keyHatch", "key"});
        hideIf(isSet(keyPlaced) || wasPickedUp("liftKey"), {"key"});
        hideIf(isSet(crateOpened), {"crateClosed"});
        hideIf(wasPickedUp("stage4Key"), {"crate", "crateClosed"});
        showMicrophone();
        blinkSmokeDetector(*stage);

        // Once the box is unlocked, a click skips the cart's close-up and its lock and goes
        // straight to the open box.
        onClick("luggageCart", [this] { goTo(isSet(boxUnlocked) ? stages::openBox : stages::cart); });
        onClick("crate", [this] { isSet(crateOpened) ? goTo(stages::crate) : say("|It's sealed up tight.|"); });
        onUse("crowbar", "crate", [this] {
            set(crateOpened);
            hide({"crateClosed"});
            // The flag is already set by now, so this second call reveals the microphone that
            // build left hidden in the sealed crate.
            showMicrophone();
            useUp("crowbar");
            play("hotel-crateOpen");
        });
    }

    /// Seen in the open crate until it is taken.
    void showMicrophone() {
        // The taped microphone is a separate item, so both names have to be checked, as well as
        // the flag for its place in the cell.
        const bool isTaken = wasPickedUp("microphone") || wasPickedUp("tapedMicrophone") || isSet(cell::micPlaced);
        showIf(isSet(crateOpened) && !wasPickedUp("stage4Key") && !isTaken, {"crateMicrophone"});
    }
};

} // namespace

void addScripts(ScriptRegistry& scripts) {
    scripts.add<Lobby>(stages::main);
    scripts.add<CloseUp>(stages::evacuationSign, stages::lift);
    addSmokeDetector(scripts);
    addLift(scripts);
    addLiftButtons(scripts);
    addKeySwitch(scripts);
    addCart(scripts);
    addRouteLock(scripts);
    addTrolley(scripts);
    addCrate(scripts);
}

} // namespace game::hotel
