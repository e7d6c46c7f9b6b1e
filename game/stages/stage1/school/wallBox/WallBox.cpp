/*
 * Keeps eight counters in one map, keyed by letter, and saves the whole map after every step, so a
 * half-finished attempt is still there when the stage is built again. A press goes through `step`,
 * which changes one counter, stores and redraws, then compares all of them with `answer`.
 */
#include "game/scripts/View.hpp"
#include "game/stages/stage1/school/School.hpp"

namespace game::school {
namespace {

constexpr StageFlag currentValues{stages::wallBox, "currentValues"};
constexpr int highestCount = 16;
constexpr std::pair<std::string_view, int> answer[] = {{"a", 15}, {"d", 4},  {"f", 6},  {"h", 8},
                                                       {"l", 9},  {"m", 10}, {"p", 12}, {"r", 13}};

/// Eight counters, each to be set to the tally of the thing in the book that begins with its letter.
class WallBox final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        // A letter with nothing saved starts at 1.
        const Value saved = get(currentValues);
        for (const auto& [letter, count] : answer)
            _counts.set(letter, saved[letter].integer(1));
        fitDyslexicFont("screen", 0.5f, {-1, -2});
        storeAndShow();

        onButtonClick("button", [this](Prop& button) {
            play("generic-buttonOut");
            // The button names its letter and direction; anything but "up" counts down.
            step(button["letter"].text(), button["direction"].text() == "up" ? 1 : -1);
        });
    }

    void step(const std::string& letter, int way) {
        _counts.set(letter, cycled(_counts[letter].integer(), way, highestCount));
        storeAndShow();
        // Checked after every press, so the counters may be set in any order; "a" at 15 opens
        // nothing until the other seven match too.
        if (std::ranges::all_of(answer,
                                [&](const auto& wanted) { return _counts[wanted.first].integer() == wanted.second; })) {
            play(hatchCue);
            set(wallBoxUnlocked);
            revealStage(stages::openWallBox, noCue);
        }
    }

    void storeAndShow() {
        set(currentValues, _counts);
        for (Prop* screen : props("screen"))
            screen->as<Label>().setText(std::to_string(_counts[(*screen)["letter"].text()].integer()));
    }

    Value _counts = Value::Map{};
};

} // namespace

void addWallBox(ScriptRegistry& scripts) {
    scripts.add<WallBox>(stages::wallBox, stages::main);
    scripts.add<View>(stages::openWallBox, stages::main, GoneOnce{"slide", slidePlaced});
}

} // namespace game::school
