#include "game/stages/stage1/castle/Castle.hpp"

namespace game::castle {
namespace {

/// The chest that holds the crest, the ring of lamps, and the hatch with the door key.
class Table final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        showIf(isSet(boxUnlocked), {"chestOpen"});
        showIf(isSet(crestCompleted), {"crest"});
        prop("crest").as<States>().setState(waxCornerOf(get(crestPositions)));
        showIf(isSet(crestCompleted), {"hatch"});
        hideIf(!isSet(crestCompleted) || isSet(mainDoorUnlocked), {"key"});

        onClick("woodenBox", [this] { isSet(boxUnlocked) ? goTo(stages::crest) : rattle(); });
        onUse("chestKey", "woodenBox", [this] {
            set(boxUnlocked);
            useUp("chestKey");
            play("generic-keyInsert");
            revealStage(stages::crest, noCue);
        });
        addSocket({.item = "plate",
                   .placed = platePlaced,
                   .pictures = {"plate"},
                   .cue = "castle-platePlace",
                   .target = "device"});
    }
};

} // namespace

void addTable(ScriptRegistry& scripts) {
    scripts.add<Table>(stages::table, stages::main);
}

} // namespace game::castle
