#include "game/stages/stage1/hospital/Hospital.hpp"
#include "mivra/props/Sprite.hpp"

namespace game::hospital {
namespace {

constexpr StageFlag safeOpen{stages::safe, "safeOpen"};

/// Both views of the safe take the button that lay on the castle's stairs.
class SafeView : public CloseUp {
public:
    using CloseUp::CloseUp;

protected:
    void acceptMissingButton(const Action& showButton) {
        showButton();
        onUse("hospitalSafeButton", [this, showButton] {
            set(buttonReplaced);
            useUp("hospitalSafeButton");
            play("generic-metalPlace");
            showButton();
        });
    }
};

/// It holds the key of the first area.
class Safe final : public SafeView {
public:
    using SafeView::SafeView;

private:
    void build() override {
        hideIf(!isSet(safeOpen), {"open", "key"});
        showReadout(*stage, get(keypadEntry).list());
        acceptMissingButton([this] { showIf(isSet(buttonReplaced), {"safeButton"}); });
    }
};

/// Eight keys, N K H U T A Y O, that spell THANKYOU.
class Keypad final : public SafeView {
public:
    using SafeView::SafeView;

private:
    void build() override {
        _word.restore(get(keypadEntry));
        showReadout(*stage, _word.entry());
        showIf(isSet(mainDoorUnlocked), {"doorOpen"});
        acceptMissingButton([this] {
            for (Prop* part : stage->getPropsWithProperty("missingButton"))
                part->setVisible(isSet(buttonReplaced));
        });

        onButtonClick("button", [this](Prop& key) {
            play("generic-beep");
            if (!isSet(safeOpen) && !_word.isFull())
                enter(key.index());
        });
    }

    void enter(int key) {
        const Verdict verdict = _word.enter(key);
        set(keypadEntry, verdict == Verdict::Wrong ? Value::List() : _word.entry());
        showReadout(*stage, _word.entry());

        if (verdict == Verdict::Right) {
            set(safeOpen);
            play("generic-accessGranted");
            revealStage(stages::safe);
        } else if (verdict == Verdict::Wrong) {
            play("generic-accessDenied");
            after(revealDelay, [this] {
                _word.clear();
                showReadout(*stage, {});
            });
        }
    }

    OrderedPresses _word{5, 3, 6, 1, 2, 7, 8, 4};
};

} // namespace

void showReadout(mivra::Stage& stage, const Value::List& entry) {
    std::size_t cell = 0;
    for (Prop* digit : stage.getProps("digit")) {
        auto& letter = digit->as<mivra::props::Sprite>();
        letter.pause();
        letter.setVisible(cell < entry.size());
        if (cell < entry.size())
            letter.setFrame(entry[cell++].integer());
    }
}

void addSafe(ScriptRegistry& scripts) {
    scripts.add<Safe>(stages::safe, stages::main);
    scripts.add<Keypad>(stages::keypad, stages::safe);
}

} // namespace game::hospital
