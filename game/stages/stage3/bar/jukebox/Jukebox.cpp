/*
 * Runs the jukebox puzzle, in which buttons are pressed in a set order of directions. A press
 * lights a button; the click that follows puts it out and feeds its direction to _throws, and the
 * full sequence sets songPicked and reveals the hatch with its chip.
 */
#include "game/stages/stage3/bar/Bar.hpp"

namespace game::bar {
namespace {

/// A ring of eight buttons, pressed where the six darts on the slate landed.
class Jukebox final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        hideIf(!isSet(songPicked), {"hatch", "chip"});
        hideIf(isSet(rightChipPlaced), {"chip"});

        remarkWhenDone([this] { return isSet(songPicked); }, {"button"});
        onPress("button", [this](Prop& button) { light(button, !isSet(songPicked)); });
        onClick("button", [this](Prop& button) {
            if (isSet(songPicked))
                return;
            play("generic-beep");
            light(button, false);
            if (_throws.enter(button["direction"])) {
                set(songPicked);
                reveal({"hatch", "chip"});
            }
        });
    }

    // "west" comes twice, so the six entries use five different buttons. Progress is held here and
    // not in a flag.
    RollingInput _throws{"south", "west", "northEast", "northWest", "southEast", "west"};
};

} // namespace

void addJukebox(ScriptRegistry& scripts) {
    scripts.add<Jukebox>(stages::jukebox, stages::main);
}

} // namespace game::bar
