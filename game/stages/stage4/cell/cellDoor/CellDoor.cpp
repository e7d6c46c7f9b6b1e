#include "game/stages/stage4/cell/Cell.hpp"

namespace game::cell {
namespace {

constexpr StageFlag symbol{stages::cellDoor, "symbol{}"};

/// Five dials, each to be set to the emblem of the mug that takes as many sugars as are drawn above it.
class CellDoor final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    static constexpr int emblems = 5;

    void build() override {
        for (Prop* dial : props("symbol"))
            dial->as<States>().setState(_dials.start(dial->index(), random(1, emblems)));
        hideIf(isSet(cellUnlocked), {"bolts"});

        onClick("symbol", [this](Prop& dial) {
            if (isSet(cellUnlocked))
                return;
            dial.as<States>().setState(_dials.turn(dial.index()));
            play("generic-dialClick");
            if (_dials.isSolved())
                unlock();
        });
    }

    void unlock() {
        set(cellUnlocked);
        after(revealDelay, [this] {
            play("cell-doorBolt");
            hide({"bolts"});
            after(revealDelay, [this] {
                goTo(stages::inside);
                play("cell-cellDoor");
            });
        });
    }

    Dials _dials{*this, symbol, emblems, {5, 1, 4, 3, 2}};
};

} // namespace

void addCellDoor(ScriptRegistry& scripts) {
    scripts.add<CellDoor>(stages::cellDoor, stages::main);
}

} // namespace game::cell
