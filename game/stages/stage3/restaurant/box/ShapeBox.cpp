/*
 * Runs the box whose shape buttons must be lit in one exact pattern. Each click flips a button,
 * stores its state under a flag of its own and compares all the buttons with the required list.
 * When they agree the box opens and shows the oil bottle, which stays hidden while the oil stands
 * on the cruet.
 */
#include "game/stages/stage3/restaurant/Restaurant.hpp"

namespace game::restaurant {
namespace {

constexpr StageFlag shapePressed{stages::box, "shape{}{}Pressed"};

constexpr std::array<std::pair<std::string_view, std::string_view>, 7> required{{
    {"left", "triangle"},
    {"left", "circle"},
    {"left", "square"},
    {"left", "cross"},
    {"right", "hexagon"},
    {"right", "square"},
    {"right", "cross"},
}};

// Shape and side together pick the flag, because a square and a cross are required on both sides
// and must be stored apart.
FlagKey flagOf(const Prop& button) {
    return shapePressed(button["shape"].text(), button["side"].text());
}

bool isRequired(const Prop& button) {
    return std::ranges::any_of(
        required, [&](const auto& each) { return button["side"] == each.first && button["shape"] == each.second; });
}

/// The shapes under the salt are pressed in on the left, and those under the pepper on the right.
class ShapeBox final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        hideIf(!isSet(boxOpen), {"open", "oil"});
        hideIf(isSet(onCruet("oil")), {"oil"});
        for (Prop* button : props("shape"))
            light(*button, isSet(flagOf(*button)));

        remarkWhenDone([this] { return isSet(boxOpen); }, {"shape"});
        onClick("shape", [this](Prop& button) {
            if (!isSet(boxOpen))
                toggle(button);
        });
    }

    // Every button has to match, so a lit one that is not required keeps the box shut just as a
    // dark required one does. The left triangle must be lit, for example, while a right triangle
    // would have to be dark.
    void toggle(Prop& button) {
        play("generic-beep");
        light(button, !isLit(button));
        set(flagOf(button), isLit(button));
        if (!std::ranges::all_of(props("shape"), [](const Prop* each) { return isLit(*each) == isRequired(*each); }))
            return;
        set(boxOpen);
        // The flag is already set when this wait begins, so clicks during it change nothing.
        after(revealDelay, [this] {
            play("bar-pokerBoxOpen");
            show({"open", "oil"});
        });
    }
};

} // namespace

void addShapeBox(ScriptRegistry& scripts) {
    scripts.add<ShapeBox>(stages::box, stages::main);
}

} // namespace game::restaurant
