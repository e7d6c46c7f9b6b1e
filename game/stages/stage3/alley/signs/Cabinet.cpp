#include "game/stages/stage3/alley/blueKeyBox/KeyBoxLock.hpp"
#include "mivra/libs/maths/Maths.hpp"
#include "mivra/props/States.hpp"
#include "platform/display/Display.hpp"

namespace game::alley {
namespace {

using brondel::Maths;

constexpr StageFlag currentSequence{stages::signs, "currentSequence"};
constexpr StageFlag signInSlot{stages::signs, "sign-{}InSlot"};

/// The symbols on a slot from the bottom up. A sign that is taken off leaves a gap.
using Stack = std::vector<std::string>;
using Stacks = std::array<Stack, 4>;
constexpr std::string_view gap = "empty";

/// As the stacks were left, or as a new game finds them.
Stacks savedStacks(const Script& script) {
    Stacks stacks{Stack{"noose"}, Stack{"pen"}, Stack{"fish"}, Stack{"clock"}};
    if (const Value saved = script.get(currentSequence); saved.size() == stacks.size())
        std::ranges::transform(saved.list(), stacks.begin(), &Value::texts);
    return stacks;
}

constexpr std::array<std::string_view, 4> answer{"fish", "noose", "clock", "pen"};

std::string_view topOf(const Stack& stack) {
    const auto top =
        std::find_if(stack.rbegin(), stack.rend(), [](const std::string& symbol) { return symbol != gap; });
    return top == stack.rend() ? gap : std::string_view(*top);
}

std::string itemOf(const Prop& sign) {
    std::string symbol = sign["symbol"].text();
    symbol.at(0) = char(std::toupper(symbol[0]));
    return "sign" + symbol;
}

/// Trade signs are stacked on four slots, until the trades that the neon sign calls open are on top.
class Cabinet final : public KeyBoxLock {
public:
    using KeyBoxLock::KeyBoxLock;

private:
    /// A sign that has been moved less than this was only tapped.
    static constexpr float tapDistance = 4;

    void build() override {
        // Whoever opens it leaves it open.
        if (!isSet(cabinetOpened))
            play("alley-cabinetOpen");
        set(cabinetOpened);
        restoreStacks();
        hideIf(!isSet(signsSolved), {"hatch", "key"});
        hideIf(isSet(signsSolved), {"shutHatch"});
        hideIf(isSet(shuttersUnlocked), {"key"});
        showInSight(*this);
        judge();

        // The stacks change only when a sign is let go, so that a stage which ends in mid-drag loses none.
        onPress("sign", [this] { _hasMoved = false; });
        onDrag("sign", {.when = [this](Prop&) { return !isSet(signsSolved); },
                        .move = [this](const Drag& drag) { carry(drag); },
                        .end =
                            [this](const Drag& drag) {
                                if (_hasMoved)
                                    putOnNearestSlot(drag.prop);
                            }});
        onClick("sign", [this](Prop& sign) {
            if (isSet(signsSolved))
                say("|The signs have done their bit. I'll leave them in the cabinet.|");
            else if (!_hasMoved)
                take(sign);
        });
        onClick("keyBox", [this] { goTo(keyBoxStage(*this)); });
        onUse("magnetKey", "hatch", [this] { unlockKeyBox(); });
    }

    bool takeItem(std::string_view item, const mivra::ItemTarget& target, const mivra::PointerEvent& event) override {
        const auto signs = props("sign");
        const auto sign = std::ranges::find(signs, item, [](const Prop* each) { return itemOf(*each); });
        if (sign == signs.end() || isSet(signsSolved))
            return Script::takeItem(item, target, event);
        (*sign)->setPosition(event.position);
        putOnNearestSlot(**sign);
        useUp(itemOf(**sign));
        return true;
    }

    void restoreStacks() {
        _stacks = savedStacks(*this);
        forgetStrangeSigns();
        storeStacks();
        hide({"sign"});
        for (Prop* slot : props("slot"))
            for (const std::string& symbol : stackOn(*slot))
                if (symbol != gap)
                    hang(*signOf(symbol), *slot);
    }

    Prop* signOf(std::string_view symbol) const {
        const auto signs = props("sign");
        const auto sign = std::ranges::find_if(signs, [&](const Prop* each) {
            const std::string own = (*each)["symbol"].text();
            return !own.empty() && own.size() == symbol.size() && std::toupper(own[0]) == std::toupper(symbol[0]) &&
                   own.substr(1) == symbol.substr(1);
        });
        return sign == signs.end() ? nullptr : *sign;
    }

    /// A saved symbol that no sign bears, or a sign saved on two slots, leaves a gap, as a sign taken off does.
    void forgetStrangeSigns() {
        std::vector<const Prop*> hung;
        for (Stack& stack : _stacks)
            for (std::string& symbol : stack) {
                const Prop* sign = symbol == gap ? nullptr : signOf(symbol);
                if (!sign || std::ranges::find(hung, sign) != hung.end())
                    symbol = gap;
                else
                    hung.push_back(sign);
            }
    }

    void storeStacks() {
        Value stored;
        for (const Stack& stack : _stacks)
            stored.append(Value::listOf(stack));
        set(currentSequence, stored);
    }

    Stack& stackOn(const Prop& slot) { return _stacks.at(slot.index() - 1); }

    /// A little askew, so that the signs beneath peep out.
    void hang(Prop& sign, const Prop& slot) {
        sign.setPosition(slot.getPosition() + Point{float(random(-2, 1)), float(random(-2, 1))});
        sign.show();
        raise(sign);
        set(signInSlot(sign["symbol"].text()), slot.index());
    }

    void raise(Prop& sign) {
        sign.visual().z = stage->getHighestZ().value_or(0) + 1;
        stage->zSort();
    }

    void carry(const Drag& drag) {
        if (!_hasMoved && Maths::vectorMagnitude(drag.travel()) < tapDistance)
            return;
        if (!std::exchange(_hasMoved, true))
            raise(drag.prop);
        const Size margin = drag.prop.visual().size() * 0.5f;
        const Size screen = engine.display.contentSize();
        drag.prop.setPosition({std::clamp(drag.pointer.x, margin.width, screen.width - margin.width),
                               std::clamp(drag.pointer.y, margin.height, screen.height - margin.height)});
    }

    void takeOffStack(const Prop& sign) {
        for (Stack& stack : _stacks)
            std::ranges::replace(stack, sign["symbol"].text(), std::string(gap));
    }

    void putOnNearestSlot(Prop& sign) {
        const Prop& slot = *std::ranges::min(props("slot"), {}, [&](const Prop* each) {
            return Maths::distanceBetweenVectors(each->getPosition(), sign.getPosition());
        });
        takeOffStack(sign);
        // Hung a little askew, a sign hides nearly all of the one beneath, which would seem to be gone.
        const bool coversAnother = topOf(stackOn(slot)) != gap;
        stackOn(slot).push_back(sign["symbol"].text());
        storeStacks();
        hang(sign, slot);
        play("alley-signPlace");
        if (coversAnother)
            say("|It hangs over the old sign, which is still there underneath.|");
        judge();
    }

    void take(Prop& sign) {
        takeOffStack(sign);
        storeStacks();
        sign.hide();
        judge();
        pickUp(itemOf(sign));
    }

    void judge() {
        if (isSet(signsSolved) || !std::ranges::equal(_stacks, answer, {}, topOf))
            return;
        set(signsSolved);
        hide({"shutHatch"});
        reveal({"hatch", "key"});
        after(revealDelay, [this] {
            // Only the signs in hand are put away: those still lying about the yard stay where they are.
            bool isAnyHeld = false;
            for (const std::string_view item : signItems)
                if (isHeld(item)) {
                    useUp(item);
                    isAnyHeld = true;
                }
            if (isAnyHeld)
                say("|I'll leave the spare signs in the cabinet; they've done their bit.|");
        });
    }

    Stacks _stacks;
    bool _hasMoved = false;
};

} // namespace

void showCabinet(const Script& script) {
    const bool isSolved = script.isSet(signsSolved);
    const bool isOpen = script.isSet(cabinetOpened) || isSolved;
    script.showInView({{"cabinetOpen", isOpen},
                       {"cabinetHatch", isOpen && isSolved},
                       {"cabinetKey", isOpen && isSolved && !script.wasPickedUp("shutterKey")}});
    const Stacks stacks = savedStacks(script);
    for (Prop* hook : script.stage->getPropsWithID("hookSign"))
        hook->as<mivra::props::States>().setState(isOpen ? topOf(stacks.at(hook->index() - 1)) : gap);
}

void addCabinet(ScriptRegistry& scripts) {
    scripts.add<Cabinet>(stages::signs, stages::main);
}

} // namespace game::alley
