#include "game/stages/stage1/school/School.hpp"

namespace game::school {
namespace {

/// Takes the slide from the wall box.
class Projector final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        addSocket({.item = "projectorSlide", .placed = slidePlaced, .pictures = {"slide"}, .cue = "generic-paper"});
    }
};

} // namespace

void addProjector(ScriptRegistry& scripts) {
    scripts.add<Projector>(stages::projector, stages::main);
}

} // namespace game::school
