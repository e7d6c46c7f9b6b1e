/*
 * Takes six names on the buttons, keeps the entry in a flag as it grows, and opens the box when
 * the names come in the right order. A press enters a name, refresh() copies the entry to the
 * flags and lamps, and judge() acts on the verdict. The entry is emptied a short pause after
 * either verdict.
 */
#include "game/scripts/View.hpp"
#include "game/stages/stage1/hospital/Hospital.hpp"

namespace game::hospital {
namespace {

constexpr StageFlag currentOrder{stages::nameBox, "currentOrder"};

/// Six of nine nurses, pressed in the order of the rota drum. An unfinished entry waits for the next visit.
class NameBox final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    static constexpr double pause = 250;

    void build() override {
        // The entry is restored before refresh(), which writes it back to the flag and would
        // otherwise store an empty one.
        _names.restore(get(currentOrder));
        refresh();
        hideIf(!isSet(nameBoxUnlocked), {"hatch", "card"});
        // If the player left during the pause after a wrong sixth name, the full entry is still
        // saved. isFull() would then refuse every press, so the clearing is scheduled again here.
        judge();

        onClick("button", [this](Prop& button) {
            const Value& person = button["person"];
            if (isSet(nameBoxUnlocked) || _names.isFull() || _names.contains(person))
                return;
            play("generic-beep");
            _names.enter(person);
            refresh();
            judge();
        });
    }

    void judge() {
        if (_names.verdict() == Verdict::Wrong) {
            after(pause, [this] { clear("generic-accessDenied"); });
        } else if (_names.verdict() == Verdict::Right && !isSet(nameBoxUnlocked)) {
            set(nameBoxUnlocked);
            after(pause, [this] { clear("generic-accessGranted"); });
            revealStage(stages::openNameBox);
        }
    }

    void clear(std::string_view cue) {
        _names.clear();
        refresh();
        play(cue);
    }

    void refresh() {
        set(currentOrder, _names.entry());
        for (Prop* button : props("button")) {
            const Value& person = (*button)["person"];
            set(namePressed(person.text()), _names.contains(person));
            light(*button, _names.contains(person));
            light(prop("light", "person", person), _names.contains(person));
        }
    }

    OrderedPresses _names{"sam", "sia", "pam", "tay", "tom", "tia"};
};

} // namespace

void addNameBox(ScriptRegistry& scripts) {
    scripts.add<NameBox>(stages::nameBox, stages::main);
    scripts.add<View>(stages::openNameBox, stages::main, GoneOnce{"card", cardInserted},
                      GoneOnce{"card", mainDoorUnlocked});
}

} // namespace game::hospital
