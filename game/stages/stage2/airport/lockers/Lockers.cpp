/*
 * Runs one puzzle across two stages. `Lockers` toggles lamp flags until the pattern fits `answer`,
 * which sets `lockersOpen`; then the locker key opens the box, either there or in `InsideLocker`.
 * Both inherit `showBox` and `unlockBox` from `BoxView` and share `boxOpen`, so a box opened in
 * one stage is open in the other.
 */
#include "game/scripts/View.hpp"
#include "game/stages/stage2/airport/Airport.hpp"
#include "game/stages/stage2/airport/desk/Baggage.hpp"

namespace game::airport {
namespace {

/// A stage from which the box in the big locker is seen, and can be unlocked.
class BoxView : public CloseUp {
public:
    using CloseUp::CloseUp;

protected:
    void showBox() {
        const Baggage baggage(*this);
        hide({"key", "keyTurned"});
        hideIf(!isSet(boxOpen), {"boxOpen", "note", "bird"});
        // A bird put down at the desk must not show here as well, even though the box is open.
        hideIf(baggage.isOnShelf("bird") || baggage.isInCase("bird"), {"bird"});
    }

    /// The key stays with the player, who will need its weight.
    void unlockBox(Action onOpened = {}) {
        // The flag is set before the animation starts, so using the key again in the meantime does
        // nothing, and the box counts as open even if the player leaves before the animation ends.
        if (isSet(boxOpen))
            return;
        set(boxOpen);
        play("generic-keyInsert");
        show({"key"});
        after(revealDelay, [this] { show({"keyTurned"}); });
        after(2 * revealDelay, [this, onOpened = std::move(onOpened)] {
            play("generic-doorUnlock");
            show({"boxOpen", "note", "bird"});
            say("|Open. I'll keep the key: it's the lightest thing I own.|");
            if (onOpened)
                onOpened();
        });
    }
};

/// The big locker opens when just those five are lit that the televisions count out.
class Lockers final : public BoxView {
public:
    using BoxView::BoxView;

private:
    static constexpr std::array answer{151, 155, 156, 158, 163};

    void build() override {
        showLights();
        showIf(isSet(lockersOpen), {"lockerOpen"});
        showBox();

        remarkWhenDone([this] { return isSet(lockersOpen); }, {"locker"});
        onClick("locker", [this](Prop& locker) { toggle(locker.index()); });
        onClick("lockerOpen", [this] { goTo(stages::insideLocker); });
        onUseIf(
            "lockerKey", [this] { return isSet(lockersOpen); }, [this] { unlockBox(); });
    }

    void toggle(int number) {
        if (isSet(lockersOpen))
            return;
        set(lightOn(number), !isSet(lightOn(number)));
        play("generic-beep");
        showLights();

        // Checks both ways: a wanted lamp must be lit and any other dark, so one extra lamp beside
        // the five keeps the locker shut. It reads visibility, which `showLights` has just brought
        // up to date.
        const auto isRight = [](const Prop* lamp) {
            return lamp->isVisible() == (std::ranges::count(answer, lamp->index()) > 0);
        };
        if (std::ranges::all_of(props("light"), isRight)) {
            set(lockersOpen);
            play("generic-accessGranted");
            reveal({"lockerOpen"});
        }
    }

    void showLights() const {
        for (Prop* lamp : props("light"))
            lamp->setVisible(isSet(lightOn(lamp->index())));
    }
};

class InsideLocker final : public BoxView {
public:
    using BoxView::BoxView;

private:
    void build() override {
        showBox();
        showIf(!isSet(boxOpen), {"locker"});
        prop("locker").setVerb("open");

        onClick("locker", [this] { rattle(); });
        // The callback clears the key pictures that `unlockBox` shows, once the box is open.
        onUse("lockerKey", [this] {
            hide({"locker"});
            unlockBox([this] { hide({"key", "keyTurned"}); });
        });
    }
};

} // namespace

void addLockers(ScriptRegistry& scripts) {
    scripts.add<Lockers>(stages::lockers, stages::main);
    scripts.add<InsideLocker>(stages::insideLocker, stages::lockers);
    scripts.add<View>(stages::note, stages::insideLocker, EntryCue{"generic-paper"});
}

} // namespace game::airport
