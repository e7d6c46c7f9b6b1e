#include "game/stages/stage1/school/School.hpp"

#include "game/stages/stage1/castle/Castle.hpp"

namespace game::school {
namespace {

/// Fills the jar from the house with a light for the castle's stairs.
class Volcano final : public ClassroomView<CloseUp> {
public:
    using ClassroomView::ClassroomView;

private:
    void build() override {
        showClassroom();
        showIf(wasPickedUp("glowingJar") || isSet(castle::jarPlaced), {"drained"});
        onUse("jar", [this] {
            useUp("jar");
            handOut({"glowingJar"}, "|I filled the jar with glowing 'lava'.|");
            show({"drained"});
        });
    }
};

} // namespace

void addVolcano(ScriptRegistry& scripts) {
    scripts.add<Volcano>(stages::volcano, stages::main);
}

} // namespace game::school
