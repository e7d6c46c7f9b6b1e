/*
 * Draws the castle's hall from the flags that the other castle stages and the hospital's safe have
 * set, so a rebuilt hall matches the puzzles' state. The hall sets the first seal itself, and the
 * left door cannot open without it. addScripts registers both classes here, then calls each of the
 * castle's other add functions.
 */
#include "game/stages/stage1/castle/Castle.hpp"

#include "game/scripts/MainStage.hpp"
#include "game/stages/stage1/hospital/Hospital.hpp"

namespace game::castle {
namespace {

class Hall final : public Onlooker<MainStage> {
public:
    using Onlooker::Onlooker;

private:
    void build() override {
        addExit({.spentItems = {"moldableShape", "customShapePentagon"}});
        set(sealPlaced(1));

        // Each flag is paired with the item spent in setting it. The crest is completed only with
        // customShape3 in it, the wax made from customShapeStar1, so crestCompleted accounts for
        // that item.
        markUsedIf(isSet(hospital::buttonReplaced), {"hospitalSafeButton"});
        markUsedIf(isSet(platePlaced), {"plate"});
        markUsedIf(isSet(boxUnlocked), {"chestKey"});
        markUsedIf(isSet(goldenShapesPlaced), {"goldenShapes"});
        markUsedIf(isSet(crestCompleted), {"customShapeStar1"});

        showLeftDoor();
        showIf(isSet(jarPlaced), {"jarGlow"});
        showNiche("artefactNiche", "artefactShape");
        prop("viceStop").as<States>().setState(viceStopOf(get(viceStop)));
        showIf(isSet(shapeInVice), {"shapeInVice"});
        hideIf(isSet(platePlaced), {"plate"});
        showIf(isSet(boxUnlocked), {"chestOpen"});
        showCrest();
        showIf(isSet(platePlaced), {"devicePlate"});
        showIf(isSet(crestCompleted), {"trapOpen"});
        hideIf(!isSet(crestCompleted) || wasPickedUp("castleDoorKey"), {"trapKey"});

        // Once the jar is placed, this door no longer leads to the dark stairs.
        onClick("rightDoor", [this] { goTo(isSet(jarPlaced) ? stages::litStairs : stages::darkStairs); });
    }
};

/// The throne, beside the left door with its seals.
class Chair final : public Onlooker<> {
public:
    using Onlooker::Onlooker;

private:
    void build() override { showLeftDoor(); }
};

} // namespace

void addScripts(ScriptRegistry& scripts) {
    scripts.add<Hall>(stages::main);
    scripts.add<Chair>(stages::chair, stages::main);
    addStones(scripts);
    addLeftDoor(scripts);
    addStairs(scripts);
    addTable(scripts);
    addCrest(scripts);
    addLamps(scripts);
    addVice(scripts);
}

} // namespace game::castle
