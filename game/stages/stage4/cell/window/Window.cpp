#include "game/stages/stage4/cell/Cell.hpp"

namespace game::cell {
namespace {

/// A screwdriver, handcuffed to the bars. Until it is freed, it covers the picture of the undone handcuffs.
class Window final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        hideIf(wasPickedUp("screwdriver") || isSet(rightBoxOpen), {"screwdriver"});
        hideIf(isSet(handcuffsPlaced), {"handcuffsOpen"});
        showIf(isSet(rightBoxOpen), {"boxUncovered"});
        showIf(isSet(rightBoxOpen) && isSet(handcuffsPlaced), {"handcuffsPlaced"});

        onUse("handcuffKey", [this] {
            useUp("handcuffKey");
            hide({"screwdriver"});
            pickUp("screwdriver");
            play("cell-handcuffsUnlock");
        });
    }
};

} // namespace

void addWindow(ScriptRegistry& scripts) {
    scripts.add<Window>(stages::window, stages::main);
}

} // namespace game::cell
