/*
 * A padlock with three wheels, and the two stages that follow it. Clicking a wheel advances it,
 * stores all of them and compares them with the code; a match sets chestUnlocked and reveals the
 * open padlock, which in turn reveals the open chest.
 */
#include "game/stages/stage2/temple/Temple.hpp"

namespace game::temple {
namespace {

constexpr StageFlag currentSequence{stages::padlock, "currentSequence"};

/// Three wheels from 1 to 9, which count the lanterns, birds and boats in the photograph.
class Padlock final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    static constexpr int highestDigit = 9;

    void build() override {
        _digits = get(currentSequence).list();
        // Wheels without a stored digit start at 1. The list must have its full length before
        // storeAndShow(), which indexes it by wheel.
        _digits.resize(_code.size(), 1);
        storeAndShow();
        onClick("screen", [this](Prop& wheel) {
            if (!isSet(chestUnlocked))
                turn(_digits[wheel.index() - 1]);
        });
    }

    // The digit is a reference into _digits, so changing it is enough for storeAndShow() to save
    // it. After 9 a wheel comes round to 1.
    void turn(Value& digit) {
        digit = cycled(digit.integer(), 1, highestDigit);
        storeAndShow();
        play("generic-beep");
        if (_digits != _code)
            return;
        set(chestUnlocked);
        revealStage(stages::openPadlock, "temple-padlockOpen");
    }

    void storeAndShow() {
        set(currentSequence, _digits);
        for (Prop* wheel : props("screen"))
            wheel->as<Label>().setText(std::to_string(_digits[wheel->index() - 1].integer()));
    }

    // Its length also fixes the number of wheels, and the order is that of their indices: wheel 1
    // needs 8.
    const Value::List _code{8, 4, 3};
    Value::List _digits;
};

class OpenPadlock final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    // A passing stage with nothing to click: entering it leads straight on to the open chest.
    void build() override { revealStage(stages::openChest, "temple-chestOpen"); }
};

class OpenChest final : public CloseUp {
public:
    using CloseUp::CloseUp;

    bool onGoToPreviousStage() override {
        play("temple-chestClose");
        return false;
    }

private:
    void build() override { hideIf(isSet(gongUnlocked), {"silverCoin"}); }
};

} // namespace

void addChest(ScriptRegistry& scripts) {
    scripts.add<Padlock>(stages::padlock, stages::main);
    scripts.add<OpenPadlock>(stages::openPadlock, stages::main);
    scripts.add<OpenChest>(stages::openChest, stages::main);
}

} // namespace game::temple
