/*
 * Turns one of five dials on each click and opens the drawer once they all match the answer. Dials
 * keeps the positions and States shows them, so face() has to follow each change. Once the
 * drawer's flag is set, clicks no longer turn anything.
 */
#include "game/scripts/View.hpp"
#include "game/stages/stage1/house/House.hpp"

namespace game::house {
namespace {

constexpr int symbolCount = 5;

/// Five dials, each to be turned to the symbol that the thermometer shows at the temperature written beneath it.
class Drawer final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        for (Prop* dial : props("symbol"))
            face(*dial, _dials.start(dial->index(), random(1, symbolCount)));
        onClick("symbol", [this](Prop& dial) { turn(dial); });
    }

    void turn(Prop& dial) {
        if (isSet(drawerUnlocked))
            return;
        face(dial, _dials.turn(dial.index()));
        play("house-drawerDial");
        if (_dials.isSolved()) {
            set(drawerUnlocked);
            revealStage(stages::openDrawer, noCue);
        }
    }

    static void face(Prop& dial, int symbol) { dial.as<States>().setState(symbol); }

    // The first answer is symbol 4, which the thermometer shows at settings 8 and 9, that is at 25
    // and 27 degrees.
    Dials _dials{*this, {stages::drawer, "symbol{}"}, symbolCount, {4, 5, 1, 2, 3}};
};

} // namespace

void addDrawer(ScriptRegistry& scripts) {
    scripts.add<Drawer>(stages::drawer, stages::main);
    scripts.add<View>(stages::openDrawer, stages::main, EntryCue{"generic-drawerOpen", stages::drawer});
}

} // namespace game::house
