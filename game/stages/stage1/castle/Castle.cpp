#include "game/stages/stage1/castle/Castle.hpp"

#include "game/scripts/MainStage.hpp"
#include "game/stages/stage1/hospital/Hospital.hpp"

namespace game::castle {
namespace {

class Hall final : public MainStage {
public:
    using MainStage::MainStage;

private:
    void build() override {
        addExit({.spentItems = {"moldableShape", "customShapePentagon"}});
        set(sealPlaced(1));

        markUsedIf(isSet(hospital::buttonReplaced), {"hospitalSafeButton"});
        markUsedIf(isSet(platePlaced), {"plate"});
        markUsedIf(isSet(boxUnlocked), {"chestKey"});
        markUsedIf(isSet(goldenShapesPlaced), {"goldenShapes"});
        markUsedIf(isSet(crestCompleted), {"customShapeStar1"});

        showIf(isSet(doorOpen), {"leftDoorOpen"});
        hideIf(!isSet(doorOpen) || isSet(goldenShapesPlaced), {"shapesOnStairs"});
        showIf(isSet(sealPlaced(2)), {"rightDoorShape"});
        showIf(isSet(jarPlaced), {"jarGlow"});
        prop("viceStop").as<States>().setState(viceStopOf(get(viceStop)));
        showIf(isSet(shapeInVice), {"shapeInVice"});
        hideIf(isSet(platePlaced), {"plate"});
        showIf(isSet(boxUnlocked), {"chestOpen"});
        showIf(isSet(platePlaced), {"devicePlate"});
        showIf(isSet(crestCompleted), {"trapOpen"});
        hideIf(!isSet(crestCompleted) || wasPickedUp("castleDoorKey"), {"trapKey"});

        onClick("rightDoor", [this] { goTo(isSet(jarPlaced) ? stages::litStairs : stages::darkStairs); });
    }
};

} // namespace

void addScripts(ScriptRegistry& scripts) {
    scripts.add<Hall>(stages::main);
    scripts.add<CloseUp>(stages::chair, stages::main);
    addStones(scripts);
    addLeftDoor(scripts);
    addStairs(scripts);
    addTable(scripts);
    addCrest(scripts);
    addLamps(scripts);
    addVice(scripts);
}

} // namespace game::castle
