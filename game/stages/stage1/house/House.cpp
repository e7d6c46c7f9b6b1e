/*
 * Sets the kitchen's pictures from the flags that the house's puzzles leave behind, and registers
 * the scripts of the whole house.
 */
#include "game/stages/stage1/house/House.hpp"

#include "game/scripts/MainStage.hpp"
#include "game/stages/stage1/castle/Castle.hpp"

namespace game::house {
namespace {

/// The kitchen. The thermometer opens the drawer, the drawer the computer, and the computer the joystick's box.
class Kitchen final : public MainStage {
public:
    using MainStage::MainStage;

private:
    void build() override {
        addExit({.closedDoor = {"doorClosed"}});
        markUsedIf(isSet(castle::jarPlaced), {"jar"});
        hideIf(isSet(castle::jarPlaced), {"jar"});
        showIf(isSet(computerUnlocked), {"computerClue"});
        showIf(isSet(drawerUnlocked), {"drawerOpen"});
        hideIf(isSet(drawerUnlocked), {"drawer"});
        showIf(isSet(boxUnlocked), {"joystickOpen"});
        // The key shows only in the open box, and stays gone once it has been picked up.
        hideIf(!isSet(boxUnlocked) || wasPickedUp("houseDoorKey"), {"joystickKey"});
        // thermometerSymbol() reads the thermostat's setting, limits it to 1 to 10 and stores it
        // back. Setting 6, for example, gives symbol 3.
        showOnly("symbol", "index", thermometerSymbol(*this));

        onClick("computer", [this] { goTo(isSet(computerUnlocked) ? stages::computerClue : stages::computer); });
    }
};

} // namespace

void addScripts(ScriptRegistry& scripts) {
    scripts.add<Kitchen>(stages::main);
    scripts.add<CloseUp>(stages::computerClue, stages::main);
    scripts.add<CloseUp>(stages::pills, stages::openDrawer);
    addComputer(scripts);
    addDrawer(scripts);
    addHeating(scripts);
    addJoystick(scripts);
}

} // namespace game::house
