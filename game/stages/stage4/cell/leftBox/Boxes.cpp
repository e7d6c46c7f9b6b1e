#include "game/stages/stage4/cell/Cell.hpp"

namespace game::cell {
namespace {

/// The door key is released when three sprung hooks, in two boxes, are all held at once.
class HookBox : public CloseUp {
public:
    using CloseUp::CloseUp;

protected:
    /// The hooks stay as they are once `done` is set. `onLamp` hears a hook's lamp go on and off.
    void addHooks(
        StageFlag done, const std::function<void(bool isOn)>& onLamp = [](bool) {}) {
        for (const Prop* hook : props("hook"))
            hide({pulled(*hook), lit(*hook)});
        _hasSaidToHold = false;

        remarkWhenDone([this, done] { return isSet(done); }, {"hook"});
        onAnyUse([this](std::string_view, const mivra::ItemTarget& target) {
            if (target.prop && target.getID() == "hook")
                say("|It takes a hand to pull the hook and hold it there.|");
            return false;
        });
        onPress("hook", [=, this](Prop& hook) {
            if (isSet(done))
                return;
            show({pulled(hook)});
            after(clunkDelay, [this] { play("generic-metalPlace"); });
            const auto lightLamp = [this, onLamp, lamp = lit(hook)] {
                show({lamp});
                play("generic-beep");
                onLamp(true);
            };
            stage->performWithDelay(holdTime, lightLamp, 1, pulled(hook));
        });
        onClick("hook", [=, this](Prop& hook) {
            if (isSet(done))
                return;
            // A click looks like nothing happened; the first one in a visit says what the hook wants.
            if (!prop(lit(hook)).isVisible() && !std::exchange(_hasSaidToHold, true))
                say("|It springs back unless I keep hold of it.|");
            stage->cancelTimer(pulled(hook));
            hide({pulled(hook), lit(hook)});
            play("generic-metalPlace");
            onLamp(false);
        });
    }

private:
    static constexpr double clunkDelay = 50;
    static constexpr double holdTime = 250;

    static std::string pulled(const Prop& hook) { return hook["side"].text() + "Hook"; }
    static std::string lit(const Prop& hook) { return pulled(hook) + "Lit"; }

    bool _hasSaidToHold = false;
};

class CoveredRightBox final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        onUse("screwdriver", [this] {
            set(rightBoxOpen);
            useUp("screwdriver");
            goTo(stages::rightBox);
            play("cell-panelUnscrewed");
        });
    }
};

/// Two of the hooks, which the handcuffs hold together.
class RightBox final : public HookBox {
public:
    using HookBox::HookBox;

private:
    void build() override {
        addHooks(handcuffsPlaced);
        showIf(isSet(handcuffsPlaced), {"handcuffs"});

        onUse("handcuffs", [this] {
            set(handcuffsPlaced);
            show({"handcuffs"});
            useUp("handcuffs");
            play("generic-metalPlace");
            play("generic-beep");
        });
    }
};

/// The third hook, the lights of all three, and the hatch.
class LeftBox final : public HookBox {
public:
    using HookBox::HookBox;

private:
    void build() override {
        showIf(isSet(handcuffsPlaced), {"leftLight", "rightLight"});
        hideIf(!isSet(keyReleased), {"topLight", "hatch", "key"});
        hideIf(isSet(mainDoorUnlocked), {"key"});

        addHooks(keyReleased, [this](bool isOn) {
            showIf(isOn, {"topLight"});
            if (isOn && isSet(handcuffsPlaced)) {
                set(keyReleased);
                reveal({"hatch", "key"});
            }
        });
        onClick("lights", [this] {
            say(isSet(keyReleased)       ? "|Sweet.|"
                : isSet(handcuffsPlaced) ? "|Nice, just the top one to go now.|"
                                         : "|I'm guessing I'll need to get all three lights to light up.|");
        });
    }
};

} // namespace

void addBoxes(ScriptRegistry& scripts) {
    scripts.add<CoveredRightBox>(stages::coveredRightBox, stages::main);
    scripts.add<RightBox>(stages::rightBox, stages::main);
    scripts.add<LeftBox>(stages::leftBox, stages::main);
}

} // namespace game::cell
