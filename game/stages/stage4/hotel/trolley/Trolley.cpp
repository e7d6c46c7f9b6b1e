#include "game/stages/stage4/hotel/Hotel.hpp"

namespace game::hotel {
namespace {

/// The trolley, with the parcel safe that holds the door key.
class Trolley final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        showIf(isSet(safeUnlocked), {"open", "key"});
        hideIf(isSet(mainDoorUnlocked) || wasPickedUp("hotelDoorKey"), {"key"});
    }
};

/// Ten digits, one for each word of the note in the luggage. The last ten pressed are the ones that count.
class Keypad final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    static constexpr std::string_view code = "5354412541";
    static constexpr float dyslexicShrink = 0.75f;

    void build() override {
        // The call panel's hatch and the safe beside the keypad are in view.
        showIf(isSet(hatchUnlocked), {"hatchOpen"});
        showIf(isSet(safeUnlocked), {"open", "key"});
        hideIf(isSet(mainDoorUnlocked) || wasPickedUp("hotelDoorKey"), {"key"});
        if (isOn("accessibilityOpenDyslexicFontEnabled"))
            screen().setSize(screen().getSize() * dyslexicShrink);

        onButtonClick("button", [this](Prop& button) {
            play("hotel-parcelBoxButton");
            if (!isSet(safeUnlocked))
                enter(button.index());
        });
    }

    void enter(int digit) {
        _entry += std::to_string(digit);
        if (_entry.size() > code.size())
            _entry.erase(0, 1);
        screen().setText(_entry);
        if (_entry != code)
            return;

        set(safeUnlocked);
        play("generic-accessGranted");
        after(revealDelay, [this] {
            play("hotel-parcelBoxOpen");
            goTo(stages::trolley);
        });
    }

    Label& screen() const { return prop("screen").as<Label>(); }

    std::string _entry;
};

} // namespace

void addTrolley(ScriptRegistry& scripts) {
    scripts.add<Trolley>(stages::trolley, stages::main);
    scripts.add<Keypad>(stages::keypad, stages::trolley);
}

} // namespace game::hotel
