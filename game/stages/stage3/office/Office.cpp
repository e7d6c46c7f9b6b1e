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
        if (isDoorUnlocked())
            for (const StageFlag& step : {oneCoinInserted, bothCoinsInserted, paperHasBeenLoaded, hasPrinted})
                set(step);
        set(inkType, get(inkType).text("colour"));

        showCurrentChart(*this);
        showOnly("screen", "screen", "options");
        for (Prop* hand : props("smallHand"))
            restoreHand(*this, *hand);
        showIf(isSet(overtimeUnlocked), {"overtimeBars", "overtimeHatch"});
        hideIf(!isSet(overtimeUnlocked) || wasPickedUp("50pCoin2"), {"overtimeCoin"});

        if (wasPickedUp("stage3Key") || isSet(blueKeyBoxUnlocked)) {
            hide({"cutters"});
            markUsed({"boltCutters"});
        }

        onClick("vendingMachine", [this] {
            goTo(isSet(oneCoinInserted) || isSet(bothCoinsInserted) ? stages::litMachine : stages::idleMachine);
        });
    }
};

} // namespace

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
