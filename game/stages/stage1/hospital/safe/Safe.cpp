/*
 * Runs the hospital safe in two views that share the saved keypad entry. The keypad adds each
 * press to the word, saves and shows it, and on the right word sets the flag and reveals the safe,
 * which then shows its open picture and the key. The safe's own view only displays the saved entry
 * on its digits.
 */
#include "game/stages/stage1/hospital/Hospital.hpp"

namespace game::hospital {
namespace {

/// It holds the key of the first area. Its keypad lacks the button that lay on the castle's stairs.
class Safe final : public WardView<CloseUp> {
public:
    using WardView::WardView;

private:
    void build() override {
        showWard();
        hideIf(!isSet(safeOpen), {"open", "key"});
        showReadout(props("digit"), get(keypadEntry).list());
        addSocket({.item = "hospitalSafeButton", .placed = buttonReplaced, .pictures = {"safeButton"}});
    }
};

/// Eight keys, N K H U T A Y O, that spell THANKYOU.
class Keypad final : public WardView<CloseUp> {
public:
    using WardView::WardView;

private:
    void build() override {
        _word.restore(get(keypadEntry));
        showReadout(props("digit"), _word.entry());
        showWard();
        showMissingKey();
        addSocket({.item = "hospitalSafeButton", .placed = buttonReplaced, .pictures = {}, .onPlaced = [this] {
                       showMissingKey();
                   }});

        remarkWhenDone([this] { return isSet(safeOpen); }, {"button"});
        onButtonClick("button", [this](Prop& key) {
            play("generic-beep");
            if (!isSet(safeOpen) && !_word.isFull())
                enter(key.index());
        });
    }

    void showMissingKey() {
        for (Prop* part : stage->getPropsWithProperty("missingButton"))
            part->setVisible(isSet(buttonReplaced));
    }

    // On a wrong word an empty list is saved at once, while the full word stays on the digits
    // until the delay ends. Leaving early thus brings back an empty keypad, and isFull() turns
    // presses away in the meantime.
    void enter(int key) {
        const Verdict verdict = _word.enter(key);
        set(keypadEntry, verdict == Verdict::Wrong ? Value::List() : _word.entry());
        showReadout(props("digit"), _word.entry());

        if (verdict == Verdict::Right) {
            set(safeOpen);
            play("generic-accessGranted");
            revealStage(stages::safe);
        } else if (verdict == Verdict::Wrong) {
            play("generic-accessDenied");
            after(revealDelay, [this] {
                _word.clear();
                showReadout(props("digit"), {});
            });
        }
    }

    // Key indices in the order of the word: 5 is T, 3 is H, 6 is A, 1 is N, 2 is K, 7 is Y, 8 is O
    // and 4 is U.
    OrderedPresses _word{5, 3, 6, 1, 2, 7, 8, 4};
};

} // namespace

void addSafe(ScriptRegistry& scripts) {
    scripts.add<Safe>(stages::safe, stages::main);
    scripts.add<Keypad>(stages::keypad, stages::safe);
}

} // namespace game::hospital
