/*
 * Draws the custody suite and two of its close-ups from the flags that the puzzles set, and
 * registers all of the cell's scripts. The stages here hold no progress of their own: each build
 * shows or hides props to match what has been done elsewhere. Only the cell front reacts to a
 * click of its own here, leading to the door's dials or, once they are solved, inside.
 */
#include "game/stages/stage4/cell/Cell.hpp"

#include "game/scripts/MainStage.hpp"

namespace game::cell {
namespace {

class CustodySuite final : public MainStage {
public:
    using MainStage::MainStage;

private:
    void build() override {
        addExit({.closedDoor = {"door", "cellDoorOpenDoorClosed"},
                 .spentItems = {"screwdriver", "handcuffKey", "handcuffs"}});

        hideIf(!isSet(cellUnlocked), {"cellDoorOpen", "cellDoorOpenDoorClosed"});
        showIf(isSet(chestUnlocked), {"chestOpen"});
        hideIf(wasPickedUp("screwdriver") || isSet(rightBoxOpen), {"screwdriver"});
        hideIf(wasPickedUp("handcuffs") || isSet(handcuffsPlaced), {"handcuffsOpen"});
        hideIf(isSet(rightBoxOpen), {"boxCover"});
        // The handcuffs hold two of the three hooks, so both of their lamps are lit for good once
        // they are placed.
        showIf(isSet(handcuffsPlaced), {"handcuffsPlaced", "leftLight", "rightLight"});
        showIf(isSet(keyReleased), {"topLight", "hatch"});
        // The key is in view only between its release and its being picked up.
        showIf(isSet(keyReleased) && !wasPickedUp("cellDoorKey"), {"key"});
        showIf(isSet(cookieJarOpen), {"cookieJarOpen"});
        showIf(isSet(micPlaced), {"mic"});
        showIf(isSet(buttonTaped), {"micTaped"});

        onClick("cellFront", [this] { goTo(isSet(cellUnlocked) ? stages::inside : stages::cellDoor); });
    }
};

/// The window's handcuffs are in view, with the screwdriver until it is freed.
class MugTable final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    // The same test as in the main view, so the screwdriver disappears from both together.
    void build() override { hideIf(wasPickedUp("screwdriver") || isSet(rightBoxOpen), {"screwdriver"}); }
};

/// The cookie jar and the microphone are in view.
class Doughnuts final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        showIf(isSet(cookieJarOpen), {"cookieLidOpen"});
        showIf(isSet(micPlaced), {"microphone"});
        showIf(isSet(buttonTaped), {"buttonTaped"});
    }
};

} // namespace

void addScripts(ScriptRegistry& scripts) {
    scripts.add<CustodySuite>(stages::main);
    scripts.add<MugTable>(stages::mugTable, stages::main);
    // A plain CloseUp is enough, since nothing on this stage changes.
    scripts.add<CloseUp>(stages::mug, stages::mugTable);
    scripts.add<Doughnuts>(stages::doughnuts, stages::table);
    addCellDoor(scripts);
    addChest(scripts);
    addWindow(scripts);
    addBoxes(scripts);
    addTable(scripts);
}

} // namespace game::cell
