/*
 * Shows the underpass junction according to its puzzles' flags and the items taken. Opened hatches
 * and the drained water change the pictures, and the right-hand drain leads to a different
 * close-up once it is empty. addScripts registers the junction and three plain close-ups before
 * calling the functions for the others.
 */
#include "game/stages/stage4/underpass/Underpass.hpp"

#include "game/scripts/MainStage.hpp"

namespace game::underpass {
namespace {

class Junction final : public MainStage {
public:
    using MainStage::MainStage;

private:
    void build() override {
        addExit({.closedDoor = {"doorClosed"}, .spentItems = {"jumpers"}});

        restoreWords(*this);
        showIf(isSet(boardUnlocked), {"hatch", "key"});
        // Comes after the line that shows the hatch and its key together, so that a key already
        // taken or spent disappears again.
        hideIf(isSet(mainDoorUnlocked) || wasPickedUp("underpassDoorKey"), {"key"});
        hideIf(isSet(jumpersPlaced) || wasPickedUp("jumpers"), {"jumpers"});
        showIf(isSet(waterSoakedUp), {"drained"});
        showIf(isSet(voiceHatchUnlocked), {"blueKey"});
        showIf(wasPickedUp("stage4Key"), {"noBlueKey"});

        onClick("drainRight", [this] { goTo(isSet(waterSoakedUp) ? stages::emptiedDrain : stages::floodedDrain); });
    }
};

} // namespace

void addScripts(ScriptRegistry& scripts) {
    scripts.add<Junction>(stages::main);
    for (const std::string_view closeUp : {stages::blood, stages::floodedDrain, stages::emptiedDrain})
        scripts.add<CloseUp>(closeUp, stages::main);
    addMattress(scripts);
    addLeftDrain(scripts);
    addAdBoard(scripts);
    addVoiceControls(scripts);
}

} // namespace game::underpass
