#include "game/scripts/View.hpp"
#include "game/stages/stage1/castle/Castle.hpp"
#include "game/stages/stage1/hospital/Hospital.hpp"

namespace game::castle {
namespace {

/// The stairs down which Brannoc fell, until the jar from the school lights them.
class DarkStairs final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        onUse("glowingJar", [this] {
            set(jarPlaced);
            useUp("glowingJar");
            play("generic-metalPlace");
            sayOnArrival("|That's better.|");
            goTo(stages::litStairs);
        });
    }
};

} // namespace

void addStairs(ScriptRegistry& scripts) {
    scripts.add<DarkStairs>(stages::darkStairs, stages::main);
    scripts.add<View>(stages::litStairs, stages::main, GoneOnce{"button", hospital::buttonReplaced});
}

} // namespace game::castle
