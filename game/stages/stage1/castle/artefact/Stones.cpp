#include "game/stages/stage1/castle/Castle.hpp"

namespace game::castle {
namespace {

/// The standing stone, with the plate hung on it and the way through to the stair lit or dark.
class Artefact final : public Onlooker<> {
public:
    using Onlooker::Onlooker;

private:
    void build() override {
        hideIf(isSet(platePlaced), {"plate"});
        showIf(isSet(jarPlaced), {"jarGlow"});
        showNiche("hatchOpen", "shape");
    }
};

/// Nine stones, pressed in the order that the lamps on the table play back.
class Stones final : public Onlooker<> {
public:
    using Onlooker::Onlooker;

private:
    void build() override {
        hideIf(isSet(platePlaced), {"plate"});
        showNiche("hatchOpen", "shape");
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
    scripts.add<Artefact>(stages::artefact, stages::main);
    scripts.add<Stones>(stages::stones, stages::artefact);
}

} // namespace game::castle
