#include "game/stages/stage1/hospital/Hospital.hpp"

#include "game/scripts/MainStage.hpp"

namespace game::hospital {
namespace {

class Ward final : public MainStage {
public:
    using MainStage::MainStage;

private:
    void build() override {
        addExit({.closedDoor = {"doorClosed"}, .spentItems = {"staffIDCard", "roundMetalPlate"}});
        if (isDoorUnlocked())
            set(cardInserted);

        showIf(isSet(metalPlatePlaced), {"metalPlatePuzzle"});
        hideIf(isSet(metalPlatePlaced) || wasPickedUp("roundMetalPlate"), {"metalPlateFloor"});
        showIf(isSet(cardInserted), {"ekgClue"});
        showIf(isSet(buttonReplaced), {"safeButton"});
        showIf(isSet(nameBoxUnlocked), {"nameBoxOpen"});
        showIf(isSet(safeOpen), {"safeOpen"});
        hideIf(!isSet(safeOpen) || wasPickedUp("stage1Key"), {"safeKey"});
        showReadout(props("digit"), get(keypadEntry).list());

        onClick("nameBox", [this] { goTo(isSet(nameBoxUnlocked) ? stages::openNameBox : stages::nameBox); });
    }
};

} // namespace

void addScripts(ScriptRegistry& scripts) {
    scripts.add<Ward>(stages::main);
    scripts.add<CloseUp>(stages::bedTable, stages::main);
    addMonitor(scripts);
    addDrum(scripts);
    addHeightBox(scripts);
    addSign(scripts);
    addNameBox(scripts);
    addSafe(scripts);
}

} // namespace game::hospital
