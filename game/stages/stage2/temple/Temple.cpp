/*
 * Draws the temple's hall from the flags of its puzzles and registers the scripts of the area.
 * Clicks on the chest and the pillar choose between two close-ups by the same flags, so the hall
 * and its close-ups agree on what has been solved.
 */
#include "game/stages/stage2/temple/Temple.hpp"

#include "game/scripts/MainStage.hpp"
#include "game/scripts/View.hpp"

namespace game::temple {
namespace {

class Hall final : public MainStage {
public:
    using MainStage::MainStage;

private:
    void build() override {
        addExit({.closedDoor = {"doorClosed"}, .spentItems = {"silverCoin", "gongMallet"}});

        showOnly("coin", "colour", get(currentCoin));
        showIf(!isSet(chestUnlocked), {"padlock"});
        showIf(isSet(chestUnlocked), {"chestOpen"});
        showIf(isSet(chestUnlocked) && !wasPickedUp("silverCoin"), {"chestCoin"});
        showIf(isSet(dragonsUnlocked), {"dragonHatch"});
        // A dragon never turned has no stored state and points where state "1" does, as in the
        // close-up.
        for (Prop* arrow : props("dragonArrow"))
            arrow->as<States>().setState(get(arrowState(arrow->index())).text("1"));
        // The mallet shows from the solving of the dragons until the gong is unlocked; the gong's
        // key then shows until the main door is.
        hideIf(!isSet(dragonsUnlocked) || isSet(gongUnlocked), {"mallet"});
        showIf(isSet(gongUnlocked), {"gongHatch"});
        hideIf(!isSet(gongUnlocked) || isSet(mainDoorUnlocked), {"gongKey"});
        showIf(isSet(pipeFilled), {"water"});
        // Hides one of the two keys, so the raised one and the sunken one never show together.
        hide({isSet(pipeFilled) ? "sunkenKey" : "raisedKey"});

        onClick("chest", [this] {
            if (!isSet(chestUnlocked))
                return goTo(stages::padlock);
            // Only an unlocked chest makes this sound from here; a locked one leads to its padlock
            // instead.
            play("temple-chestOpen");
            goTo(stages::openChest);
        });
        onClick("pillar", [this] { goTo(isSet(pipeFilled) ? stages::filledPipe : stages::dryPipe); });
    }
};

} // namespace

void addScripts(ScriptRegistry& scripts) {
    scripts.add<Hall>(stages::main);
    scripts.add<View>(stages::photo, stages::main, ShownOnce{"chestOpen", chestUnlocked});
    addChest(scripts);
    addSouvenirMachine(scripts);
    addDragons(scripts);
    addGong(scripts);
    addPipe(scripts);
}

} // namespace game::temple
