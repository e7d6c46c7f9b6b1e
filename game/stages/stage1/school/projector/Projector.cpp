#include "game/stages/stage1/school/School.hpp"

namespace game::school {
namespace {

/// Takes the slide from the wall box.
class Projector final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        showIf(isSet(slidePlaced), {"slide"});
        onUse("projectorSlide", [this] {
            set(slidePlaced);
            show({"slide"});
            useUp("projectorSlide");
            play("generic-paper");
        });
    }
};

} // namespace

void addProjector(ScriptRegistry& scripts) {
    scripts.add<Projector>(stages::projector, stages::main);
}

} // namespace game::school
