/*
 * Four numbered locks that must all be right at once, run by a single class registered once for
 * each entry of doors. A button press changes the number of its own door, stores whether it is
 * right, and then looks at the flags of all four. The door whose press completes the set opens its
 * hatch and shows the key.
 */
#include "game/stages/stage2/cinema/Cinema.hpp"

namespace game::cinema {
namespace {

struct Door {
    std::string_view stageName;
    int room;
    int answer;

    // The flags are kept under the door's own stage name, so the four doors can share the names
    // "current" and "correct".
    constexpr StageFlag current() const { return {stageName, "current"}; }
    constexpr StageFlag correct() const { return {stageName, "correct"}; }
};

/// Room 2 has no keypad: its door is the way out.
constexpr std::array<Door, 4> doors{{
    {"stage2-cinema-keypads-room1", 1, 4},
    {"stage2-cinema-keypads-room3", 3, 5},
    {"stage2-cinema-keypads-room4", 4, 2},
    {"stage2-cinema-keypads-room5", 5, 3},
}};

/// One of four counters. The last to be put right opens its own hatch, with the door key.
class DoorKeypad final : public CloseUp {
public:
    DoorKeypad(const Context& context, Door door) : CloseUp(context, stages::main), _door(door) {}

private:
    static constexpr int highestNumber = 5;

    void build() override {
        const bool isOpen = isSet(keypadsSolvedViaDoor(_door.room));
        lightAll("button", false);
        showNumber();
        showIf(isOpen, {"hatch"});
        // The key is there only behind the door that completed the set, and only until the main
        // door is unlocked.
        hideIf(!isOpen || isSet(mainDoorUnlocked), {"key"});

        onButtonClick("button", [this](Prop& button) {
            if (!isSet(keypadsSolved))
                count(button["direction"].text() == "up" ? 1 : -1);
        });
    }

    // The new number is stored before it is judged, because number() reads it back from the flag.
    // Each verdict is a flag too, as the other doors' scripts are not at hand here.
    void count(int step) {
        set(_door.current(), cycled(number(), step, highestNumber));
        set(_door.correct(), number() == _door.answer);
        showNumber();
        play("generic-buttonOut");
        play("generic-beep");

        if (std::ranges::all_of(doors, [this](const Door& door) { return isSet(door.correct()); })) {
            set(keypadsSolved);
            set(keypadsSolvedViaDoor(_door.room));
            reveal({"hatch", "key"});
        }
    }

    // An untouched door shows 1. That is no door's answer, so its unset "correct" flag agrees with
    // it.
    int number() const { return get(_door.current()).integer(1); }
    void showNumber() { prop("screen").as<Label>().setText(std::to_string(number())); }

    Door _door;
};

} // namespace

void addDoorKeypads(ScriptRegistry& scripts) {
    for (const Door& door : doors)
        scripts.add<DoorKeypad>(door.stageName, door);
}

} // namespace game::cinema
