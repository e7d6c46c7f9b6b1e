/*
 * Shows the arcade hall and its green sign according to flags of the arcade, the temple and the
 * cinema. Both stages start the neon in `build` and differ in the layer: the hall draws a lit one,
 * the sign a dark one.
 */
#include "game/stages/stage2/arcade/Arcade.hpp"

#include "game/scripts/MainStage.hpp"
#include "game/stages/stage2/cinema/Cinema.hpp"
#include "game/stages/stage2/temple/Temple.hpp"

namespace game::arcade {
namespace {

/// The sign by the scores sees only the neon and the way out.
class GreenSign final : public SeesTheNeon<CloseUp> {
public:
    using SeesTheNeon::SeesTheNeon;

private:
    void build() override { flickerNeon("signDark", Layer::darkensIt); }
};

class Hall final : public SeesTheNeon<MainStage> {
public:
    using SeesTheNeon::SeesTheNeon;

private:
    void build() override {
        addExit({.closedDoor = {"doorClosed"}, .spentItems = {"5Note"}});
        markUsedIf(wasPickedUp(areaKey(2)) || isSet(temple::pipeFilled) || isSet(cinema::coinsInserted), {"coins"});
        // Hidden until the machine releases the coins, once they are picked up, and once they have
        // gone to the cinema.
        hideIf(!areCoinsInTray(*this) || wasPickedUp("coins"), {"coins"});
        showIf(isSet(tillUnlocked), {"tillOpen"});
        hideIf(!isSet(tillUnlocked) || wasPickedUp("5Note"), {"tillNote"});
        showIf(isSet(pendrowUnlocked), {"pendrowWon", "hatchOpen"});
        flickerNeon("signOff", Layer::lightsIt);

        // The flag is read at each click to choose between the locked and the open close-up.
        onClick("till", [this] { goTo(isSet(tillUnlocked) ? stages::openTill : stages::till); });
        onClick("machinesRight", [this] { goTo(isSet(pendrowUnlocked) ? stages::hatch : stages::pendrow); });
    }
};

} // namespace

void addScripts(ScriptRegistry& scripts) {
    scripts.add<Hall>(stages::main);
    scripts.add<GreenSign>(stages::greenSign, stages::main);
    addTill(scripts);
    addChangeMachine(scripts);
    addDemo(scripts);
    addPendrow(scripts);
}

} // namespace game::arcade
