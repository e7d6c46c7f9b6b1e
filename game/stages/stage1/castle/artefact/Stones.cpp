#include "game/scripts/View.hpp"
#include "game/stages/stage1/castle/Castle.hpp"

namespace game::castle {
namespace {

constexpr StageFlag artefactUnlocked{stages::artefact, "artefactUnlocked"};

/// Nine stones, pressed in the order that the lamps on the table play back.
class Stones final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        showIf(isSet(artefactUnlocked), {"hatchOpen"});
        hideIf(!isSet(artefactUnlocked) || isSet(customShapePlaced), {"shape"});
        remarkWhenDone([this] { return isSet(artefactUnlocked); }, {"button"});
        onPress("button", [this](Prop& stone) { press(stone); });
    }

    void press(Prop& stone) {
        if (isSet(artefactUnlocked) || _stones.contains(stone.index()))
            return;
        light(stone);
        grind();

        const Verdict verdict = _stones.enter(stone.index());
        if (verdict == Verdict::Right) {
            set(artefactUnlocked);
            after(revealDelay, [this] {
                grind();
                show({"hatchOpen", "shape"});
            });
        }
        if (verdict != Verdict::Incomplete) {
            after(revealDelay, [this] {
                grind();
                _stones.clear();
                lightAll("button", false);
            });
        }
    }

    void grind() { playOneOf("generic-stone", 6); }

    OrderedPresses _stones{2, 1, 5, 4, 7, 8, 9, 6, 3};
};

} // namespace

void addStones(ScriptRegistry& scripts) {
    scripts.add<View>(stages::artefact, stages::main, GoneOnce{"plate", platePlaced});
    scripts.add<Stones>(stages::stones, stages::artefact);
}

} // namespace game::castle
