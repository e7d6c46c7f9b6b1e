/*
 * Sets up the office's main stage, draws what its close-ups have changed and registers their
 * scripts. Room::build() first brings the flags into line with the door, then restores charts,
 * credit, clock hands and the rest from them. showInSight() takes any script of this location, and
 * works from flags and pick-ups alone.
 */
#include "game/stages/stage3/office/Office.hpp"

#include "game/scripts/MainStage.hpp"
#include "game/stages/stage3/KeyBox.hpp"

namespace game::office {
namespace {

class Room final : public MainStage {
public:
    using MainStage::MainStage;

private:
    void build() override {
        addExit({.closedDoor = {"door"}, .spentItems = {"floppyDisk", "50pCoin1", "50pCoin2"}});
        // An unlocked door implies that the steps before it were done, so their flags are filled
        // in before anything below reads them.
        if (isDoorUnlocked())
            for (const StageFlag& step : {oneCoinInserted, bothCoinsInserted, paperHasBeenLoaded, hasPrinted})
                set(step);
        set(inkType, get(inkType).text("colour"));

        showCurrentChart(*this);
        showCredit(*this);
        showOnly("screen", "screen", "options");
        for (Prop* hand : props("smallHand"))
            restoreHand(*this, *hand);
        showInSight(*this);

        if (wasPickedUp("stage3Key") || isSet(blueKeyBoxUnlocked)) {
            hide({"cutters"});
            markUsed({"boltCutters"});
        }

        onClick("vendingMachine", [this] {
            // Either coin flag is enough to count the machine as lit.
            goTo(isSet(oneCoinInserted) || isSet(bothCoinsInserted) ? stages::litMachine : stages::idleMachine);
        });
    }
};

} // namespace

void showInSight(const Script& script) {
    const Value open = script.get(openHatch);
    // The coin is gone once picked up, and also counts as gone when the key has been released.
    const bool isCoinThere = !script.wasPickedUp("50pCoin1") && !script.isSet(keyReleased);
    // One value, openHatch, picks the hatch: those whose month differs are hidden, so opening
    // another month shuts the last.
    for (Prop* hatch : script.stage->getPropsWithID("clockHatch"))
        hatch->setVisible((*hatch)["month"] == open);
    for (Prop* coin : script.stage->getPropsWithID("clockCoin"))
        coin->setVisible((*coin)["month"] == open && isCoinThere);

    // Loaded paper shows in exactly one tray, chosen by justPrinted; without paper both trays are
    // empty.
    const bool isLoaded = script.isSet(paperLoaded);
    const bool isOvertimePaid = script.isSet(overtimeUnlocked);
    script.showInView({
        {"rackCutters", !script.wasPickedUp("boltCutters")},
        {"deskPaper", script.isSet(paperPlaced) || !script.wasPickedUp("paper")},
        {"deskClue", script.isSet(cluePlaced)},
        {"trayIn", isLoaded && !script.isSet(justPrinted)},
        {"trayOut", isLoaded && script.isSet(justPrinted)},
        {"vendingKey", script.isSet(keyReleased) && !script.wasPickedUp("officeDoorKey")},
        {"overtimeBars", isOvertimePaid},
        {"overtimeHatch", isOvertimePaid},
        {"overtimeCoin", isOvertimePaid && !script.wasPickedUp("50pCoin2")},
        {"pathBoxOpen", script.isSet(boxOpen)},
        {"pathDisk", script.isSet(boxOpen) && !script.wasPickedUp("floppyDisk")},
    });
}

void addScripts(ScriptRegistry& scripts) {
    scripts.add<Room>(stages::main);
    scripts.add<CloseUp>(stages::bin, stages::main);
    addClocks(scripts);
    addLeftDesk(scripts);
    addCareerPath(scripts);
    addRightDesk(scripts);
    addPrintMenu(scripts);
    addPrinter(scripts);
    addOvertime(scripts);
    addVendingMachine(scripts);
}

} // namespace game::office
