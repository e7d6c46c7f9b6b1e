/*
 * Runs the overtime board, where each button raises one employee's bar and the right set of four
 * heights opens a hatch with a coin. The counts live in the script and are saved after each
 * change, and the bars are drawn from them. Once the hatch is unlocked the buttons no longer
 * change anything.
 */
#include "game/stages/stage3/office/Office.hpp"

namespace game::office {
namespace {

/// Saved games know it by this spelling.
constexpr StageFlag savedCounts{stages::overtime, "currrentSequence"};

// Shares its order with requiredCounts and the buttons, which count from 1: button 1 raises janet,
// who needs 4.
constexpr std::array<std::string_view, 4> people{"janet", "mark", "julie", "april"};
constexpr std::array requiredCounts{4, 2, 3, 1};
constexpr int tallest = 4;

/// Each employee's bar is raised to that of the month in the bar chart that begins like their name.
class Overtime final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        const Value saved = get(savedCounts);
        // A saved list that is too short leaves the remaining counts at 0, and values out of range
        // are brought back to between 0 and 4.
        for (std::size_t i = 0; i < std::min(saved.list().size(), _counts.size()); ++i)
            _counts[i] = std::clamp(saved.list()[i].integer(), 0, tallest);
        storeAndShow();
        hideIf(!isSet(overtimeUnlocked), {"hatch", "50p"});
        hideIf(isSet(keyReleased), {"50p"});

        remarkWhenDone([this] { return isSet(overtimeUnlocked); }, {"button"});
        onClick("button", [this](Prop& button) {
            if (!isSet(overtimeUnlocked))
                raise(_counts.at(button.index() - 1));
        });
    }

    void raise(int& count) {
        // Going past the top empties the bar: 3 becomes 4, then 4 becomes 0.
        count = (count + 1) % (tallest + 1);
        storeAndShow();
        if (_counts == requiredCounts) {
            set(overtimeUnlocked);
            reveal({"hatch", "50p"});
        }
        play("generic-buttonOut");
    }

    void storeAndShow() {
        set(savedCounts, Value::List(_counts.begin(), _counts.end()));
        for (Prop* bar : props("bar")) {
            const auto person = std::ranges::find(people, (*bar)["person"].text());
            // A count of 2 shows the person's bars up to index 2. A bar whose person isn't in the
            // list would make at throw.
            bar->setVisible(_counts.at(person - people.begin()) >= bar->index());
        }
    }

    std::array<int, 4> _counts{};
};

} // namespace

void addOvertime(ScriptRegistry& scripts) {
    scripts.add<Overtime>(stages::overtime, stages::main);
}

} // namespace game::office
