#include "game/stages/stage1/castle/Castle.hpp"

namespace game::castle {
namespace {

/// The chest that holds the crest, the ring of lamps, and the hatch with the door key.
class Table final : public Onlooker<> {
public:
    using Onlooker::Onlooker;

private:
    void build() override {
        showIf(isSet(boxUnlocked), {"chestOpen"});
        showCrest();
        showSymbols();
        showTrap();
        showIf(isSet(jarPlaced), {"jarGlow"});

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

    /// Until the crest is completed, its symbols lie in the open chest wherever they were left.
    void showSymbols() {
        const std::vector<std::string> layout = get(crestPositions).texts();
        for (Prop* slot : props("slot")) {
            const auto place = std::size_t(slot->index() - 1);
            const std::string symbol = place < layout.size() ? layout[place] : std::string();
            const bool isLaid =
                isSet(boxUnlocked) && !isSet(crestCompleted) && isLaidOut(symbol, isSet(goldenShapesPlaced));
            slot->setVisible(isLaid);
            if (isLaid)
                slot->as<States>().setState(symbol);
        }
    }
};

} // namespace

void addTable(ScriptRegistry& scripts) {
    scripts.add<Table>(stages::table, stages::main);
}

} // namespace game::castle
