#include "game/stages/stage2/arcade/Arcade.hpp"

#include "game/scripts/MainStage.hpp"
#include "game/stages/stage2/cinema/Cinema.hpp"
#include "game/stages/stage2/temple/Temple.hpp"

namespace game::arcade {
namespace {

class Hall final : public MainStage {
public:
    using MainStage::MainStage;

private:
    void build() override {
        addExit({.closedDoor = {"doorClosed"}, .spentItems = {"5Note"}});
        markUsedIf(wasPickedUp(areaKey(2)) || isSet(temple::pipeFilled) || isSet(cinema::coinsInserted), {"coins"});
        hideIf(!areCoinsInTray(*this) || wasPickedUp("coins"), {"coins"});
        showIf(isSet(tillUnlocked), {"tillOpen"});
        hideIf(!isSet(tillUnlocked) || wasPickedUp("5Note"), {"tillNote"});
        showIf(isSet(pendrowUnlocked), {"pendrowWon", "hatchOpen"});
        flashSign(1);

        onClick("till", [this] { goTo(isSet(tillUnlocked) ? stages::openTill : stages::till); });
        onClick("machinesRight", [this] { goTo(isSet(pendrowUnlocked) ? stages::hatch : stages::pendrow); });
    }

    /// The neon over the door stutters three times, a little brighter each time, holds for a while and starts again.
    void flashSign(int flash) {
        constexpr int stutters = 3;
        constexpr float gainPerFlash = 0.2f;

        playOneOf("alley-lightFlicker", 5);
        show({"signOff"});
        prop("signOff").visual().alpha = flash > stutters ? 1 : unlit + gainPerFlash * float(flash);
        if (flash > stutters)
            return after(random(1000, 2000), [this] { flashSign(1); });
        after(random(200, 800), [this, flash] {
            hide({"signOff"});
            after(random(200, 800), [this, flash] { flashSign(flash + 1); });
        });
    }
};

} // namespace

void addScripts(ScriptRegistry& scripts) {
    scripts.add<Hall>(stages::main);
    scripts.add<CloseUp>(stages::greenSign, stages::main);
    addTill(scripts);
    addChangeMachine(scripts);
    addDemo(scripts);
    addPendrow(scripts);
}

} // namespace game::arcade
