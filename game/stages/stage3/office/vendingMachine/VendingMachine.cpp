/*
 * Runs the vending machine, from its coins to the dropped key. The base class handles coins and
 * the travel of the buttons, and calls hooks through which the unlit and lit views differ. The
 * second coin leads from the unlit view to the lit one, where the right run of drinks releases the
 * key and moves on to the slot. The credit and the key are kept in flags, so the views agree on
 * them.
 */
#include "game/stages/stage3/office/Office.hpp"

namespace game::office {
namespace {

/// What the machine does whether or not it is lit: it takes coins, and its buttons stay down for a moment.
class Machine : public CloseUp {
public:
    using CloseUp::CloseUp;

protected:
    // The hooks follow a button's travel: down on the press, let go at once on the click, and up
    // when the spring delay ends.
    virtual void onCoin() = 0;
    virtual void onButtonDown(const Value& /*drink*/) {}
    virtual void onButtonLetGo() {}
    virtual void onButtonUp(const Value& drink) = 0;

    void build() override {
        showInSight(*this);
        showCredit(*this);
        for (const std::string_view coin : {"50pCoin1", "50pCoin2"})
            onUse(coin, "coinSlot", [this, coin] {
                play("office-coinInsert");
                useUp(coin);
                onCoin();
            });

        onPress("button", [this](Prop& button) {
            // A lit button is still down or springing back, so another press on it is ignored
            // until it is up.
            if (isLit(button))
                return;
            light(button);
            onButtonDown(button["drink"]);
        });
        onClick("button", [this](Prop& button) {
            if (isLit(button))
                letGo(button);
        });
    }

private:
    static constexpr double springTime = 250;

    void letGo(Prop& button) {
        const auto springBack = [this, &button] {
            light(button, false);
            onButtonUp(button["drink"]);
        };
        // The timer's name contains the drink, so each drink's button has a timer name of its own.
        stage->performWithDelay(springTime, springBack, 1, "button" + button["drink"].text());
        onButtonLetGo();
    }
};

class IdleMachine final : public Machine {
public:
    using Machine::Machine;

private:
    // The first coin sets oneCoinInserted and the player stays here; the second finds it set, sets
    // bothCoinsInserted and lights the machine.
    void onCoin() override {
        set(isSet(oneCoinInserted) ? bothCoinsInserted : oneCoinInserted);
        showCredit(*this);
        if (isSet(bothCoinsInserted))
            goTo(stages::litMachine);
    }

    void onButtonLetGo() override { say("|I'll need to insert some money to buy a drink.|"); }
    void onButtonUp(const Value&) override { play("generic-buttonOut"); }
};

/// With a pound in it, the week's five drinks from the ultraviolet sheet drop the key.
class LitMachine final : public Machine {
public:
    using Machine::Machine;

private:
    static constexpr float buttonVolume = 0.1f;

    void build() override {
        Machine::build();
        // Must follow the base build. The pictures start hidden, and each shows just while its
        // drink's button is down.
        hide({"off"});
    }

    void onCoin() override {
        set(bothCoinsInserted);
        hide({"50p"});
        show({"1Pound"});
    }

    void onButtonDown(const Value& drink) override {
        prop("off", "drink", drink).show();
        play("office-vendingButton", buttonVolume);
    }

    void onButtonUp(const Value& drink) override {
        prop("off", "drink", drink).hide();
        play("office-vendingButton", buttonVolume);
        // A drink counts towards the sequence only with the pound in, as enter isn't reached
        // otherwise.
        if (!isSet(bothCoinsInserted))
            say("|I'll need to insert more money to buy a drink.|");
        else if (_drinks.enter(drink) && !isSet(keyReleased))
            dropKey();
    }

    // The credit flags are cleared before the display is redrawn, and keyReleased is set before
    // the slot opens, since the slot hides the key without it.
    void dropKey() {
        set(oneCoinInserted, false);
        set(bothCoinsInserted, false);
        set(keyReleased);
        showCredit(*this);
        play("office-vendingMachineDrop");
        after(revealDelay, [this] { goTo(stages::dropSlot); });
    }

    // Order and repeats matter: 1up has to be pressed twice, between cola and dietCola.
    RollingInput _drinks{"lager", "cola", "1up", "1up", "dietCola"};
};

class DropSlot final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    // The key lies here from its release until the main door is unlocked.
    void build() override { hideIf(!isSet(keyReleased) || isSet(mainDoorUnlocked), {"key"}); }
};

} // namespace

// The second coin doesn't clear the first one's flag, so with a pound in, both pictures are shown.
// Both vanish once dropKey has cleared the flags.
void showCredit(const Script& script) {
    for (const auto& [picture, coins] : {std::pair{"50p", oneCoinInserted}, {"1Pound", bothCoinsInserted}})
        script.isSet(coins) ? script.stage->showProp(picture) : script.stage->hideProp(picture);
}

void addVendingMachine(ScriptRegistry& scripts) {
    scripts.add<IdleMachine>(stages::idleMachine, stages::main);
    scripts.add<LitMachine>(stages::litMachine, stages::main);
    scripts.add<DropSlot>(stages::dropSlot, stages::main);
}

} // namespace game::office
