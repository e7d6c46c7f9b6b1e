/*
 * Registers the hospital's stages and builds two of them. The ward and the bed table both draw the
 * shared things through showWard; the ward adds its exit, the keypad's readout and the way to the
 * name box.
 */
#include "game/stages/stage1/hospital/Hospital.hpp"

#include "game/scripts/MainStage.hpp"

namespace game::hospital {
namespace {

class Ward final : public WardView<MainStage> {
public:
    using WardView::WardView;

private:
    void build() override {
        addExit({.closedDoor = {"doorClosed"}, .spentItems = {"staffIDCard", "roundMetalPlate"}});
        // An unlocked door implies that the card was used. This must precede showWard, which reads
        // cardInserted for the monitor's clue.
        if (isDoorUnlocked())
            set(cardInserted);

        showWard();
        showReadout(props("digit"), get(keypadEntry).list());

        onClick("nameBox", [this] { goTo(isSet(nameBoxUnlocked) ? stages::openNameBox : stages::nameBox); });
    }
};

/// The bed table, which sees the floor where the plate lies.
class BedTable final : public WardView<CloseUp> {
public:
    using WardView::WardView;

private:
    void build() override { showWard(); }
};

} // namespace

void addScripts(ScriptRegistry& scripts) {
    scripts.add<Ward>(stages::main);
    scripts.add<BedTable>(stages::bedTable, stages::main);
    addMonitor(scripts);
    addDrum(scripts);
    addHeightBox(scripts);
    addSign(scripts);
    addNameBox(scripts);
    addSafe(scripts);
}

} // namespace game::hospital
