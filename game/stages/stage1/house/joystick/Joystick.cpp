#include "game/stages/stage1/house/House.hpp"

namespace game::house {
namespace {

/// Nine pushes of the stick, along the route that the computer shows, open the hatch with the door's key.
class Joystick final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        hide({"joystick"});
        hideIf(!isSet(boxUnlocked), {"hatch", "key"});
        hideIf(isSet(mainDoorUnlocked), {"key"});

        onPress("direction", [this](Prop& zone) {
            showOnly("joystick", "direction", zone["direction"]);
            play("generic-beep");
        });
        onClick("direction", [this](Prop& zone) {
            hide({"joystick"});
            if (!isSet(boxUnlocked))
                record(zone["direction"]);
        });
    }

    void record(const Value& direction) {
        play("generic-buttonOut");
        if (_moves.enter(direction)) {
            set(boxUnlocked);
            reveal({"hatch", "key"});
        }
    }

    RollingInput _moves{"west", "east", "south", "east", "west", "north", "east", "west", "south"};
};

} // namespace

void addJoystick(ScriptRegistry& scripts) {
    scripts.add<Joystick>(stages::joystick, stages::main);
}

} // namespace game::house
