#include "game/stages/stage1/school/School.hpp"

#include "game/scripts/MainStage.hpp"
#include "game/scripts/View.hpp"
#include "game/stages/stage1/castle/Castle.hpp"

namespace game::school {
namespace {

/// The classroom. The long box's pole and the wall box's slide together put the clue to the cylinder on the screen.
class Classroom final : public MainStage {
public:
    using MainStage::MainStage;

private:
    void build() override {
        addExit({.closedDoor = {"door"}, .spentItems = {"projectorPole", "projectorSlide"}});
        markUsedIf(isSet(castle::jarPlaced), {"glowingJar"});

        showIf(isSet(longBoxUnlocked), {"longBoxOpen"});
        showIf(isSet(longBoxUnlocked) && !wasPickedUp("projectorPole") && !isSet(screenDown), {"pole"});
        showIf(isSet(cylinderUnlocked), {"cylinderBoxOpen", "drumStars"});
        showIf(isSet(wallBoxUnlocked), {"wallBoxOpen"});
        hideIf(!isSet(wallBoxUnlocked) || wasPickedUp("projectorSlide"), {"wallBoxSlide"});
        showIf(wasPickedUp("glowingJar"), {"drained"});
        showProjection();

        onClick("longBox", [this] { goTo(isSet(longBoxUnlocked) ? stages::openLongBox : stages::longBox); });
        onClick("wallBox", [this] { goTo(isSet(wallBoxUnlocked) ? stages::openWallBox : stages::wallBox); });
        onUse("projectorPole", "projector", [this] {
            play("school-projectorPull");
            set(screenDown);
            showProjection();
            useUp("projectorPole");
        });
    }

    void showProjection() {
        showIf(isSet(slidePlaced), {"clueWall"});
        showIf(isSet(screenDown), {"screenDown"});
        showIf(isSet(slidePlaced) && isSet(screenDown), {"screenDownClue"});
    }
};

} // namespace

void addScripts(ScriptRegistry& scripts) {
    scripts.add<Classroom>(stages::main);
    scripts.add<View>(stages::book, stages::main, EntryCue{"generic-paper"});
    scripts.add<CloseUp>(stages::boardingPass, stages::main);
    addCylinder(scripts);
    addGlobe(scripts);
    addLongBox(scripts);
    addProjector(scripts);
    addVolcano(scripts);
    addWallBox(scripts);
}

} // namespace game::school
