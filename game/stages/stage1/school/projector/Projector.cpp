/*
 * Shows the classroom with one socket that takes the slide; the `slidePlaced` flag it names is the
 * same one that WallBox.cpp hands to the open box's view.
 */
#include "game/stages/stage1/school/School.hpp"

namespace game::school {
namespace {

/// Takes the slide from the wall box.
class Projector final : public ClassroomView<CloseUp> {
public:
    using ClassroomView::ClassroomView;

private:
    void build() override {
        showClassroom();
        addSocket({.item = "projectorSlide", .placed = slidePlaced, .pictures = {"slide"}, .cue = "generic-paper"});
    }
};

} // namespace

void addProjector(ScriptRegistry& scripts) {
    scripts.add<Projector>(stages::projector, stages::main);
}

} // namespace game::school
