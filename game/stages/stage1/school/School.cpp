/*
 * Shows the classroom as its puzzles have left it, sends clicks on the two boxes to their shut or
 * open stage, and lets the pole pull down the projector's screen. It also registers the scripts of
 * the whole school.
 */
#include "game/stages/stage1/school/School.hpp"

#include "game/scripts/MainStage.hpp"
#include "game/scripts/View.hpp"
#include "game/stages/stage1/castle/Castle.hpp"

namespace game::school {
namespace {

/// The classroom. The long box's pole and the wall box's slide together put the clue to the cylinder on the screen.
class Classroom final : public ClassroomView<MainStage> {
public:
    using ClassroomView::ClassroomView;

private:
    void build() override {
        addExit({.closedDoor = {"door"}, .spentItems = {"projectorPole", "projectorSlide"}});
        markUsedIf(isSet(castle::jarPlaced), {"glowingJar"});

        showClassroom();
        showIf(wasPickedUp("glowingJar"), {"drained"});

        onClick("longBox", [this] { goTo(isSet(longBoxUnlocked) ? stages::openLongBox : stages::longBox); });
        onClick("wallBox", [this] { goTo(isSet(wallBoxUnlocked) ? stages::openWallBox : stages::wallBox); });
        onUse("projectorPole", "projector", [this] {
            play("school-projectorPull");
            set(screenDown);
            // The flag has to be set by now, as showClassroom() reads it to show the screen and,
            // if the slide is in, the clue on it.
            showClassroom();
            useUp("projectorPole");
        });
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
