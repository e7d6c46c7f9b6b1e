#include "game/stages/stage3/bar/Bar.hpp"

namespace game::bar {
namespace {

constexpr StageFlag hatchUnlocked{stages::jukebox, "hatchUnlocked"};

/// A ring of eight buttons, pressed where the six darts on the slate landed.
class Jukebox final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        hideIf(!isSet(hatchUnlocked), {"hatch", "chip"});
        hideIf(isSet(rightChipPlaced), {"chip"});

        onPress("button", [this](Prop& button) { light(button, !isSet(hatchUnlocked)); });
        onClick("button", [this](Prop& button) {
            if (isSet(hatchUnlocked))
                return;
            play("generic-beep");
            light(button, false);
            if (_throws.enter(button["direction"])) {
                set(hatchUnlocked);
                reveal({"hatch", "chip"});
            }
        });
    }

    RollingInput _throws{"south", "west", "northEast", "northWest", "southEast", "west"};
};

} // namespace

void addJukebox(ScriptRegistry& scripts) {
    scripts.add<Jukebox>(stages::jukebox, stages::main);
}

} // namespace game::bar
