/*
 * Checks what is typed against a list of spellings of one date and unlocks the computer on a
 * match. Normally the stage's own text field reports to check(). On the Switch a separate
 * TextInput takes the typing, and its text is copied into the stage's field before the same check.
 */
#include "game/stages/stage1/house/House.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/colour/Colour.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/props/TextField.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/input/Input.hpp"

namespace game::house {
namespace {

using mivra::props::TextField;
using platform::Colour;
using platform::TextInput;

/// The 18th of November 1961.
constexpr std::string_view passwords[] = {
    "18/11/61", "18/11/1961", "18 11 61", "18 11 1961", "181161", "18111961",
    "11/18/61", "11/18/1961", "11 18 61", "11 18 1961", "111861", "11181961",
};

/// Dad's computer, whose password is the date of birth on his pills. It logs in as soon as the field holds it.
class Computer final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        input().addListener([this](const TextField::Event& event) {
            if (!_hasLeft)
                check(event.phase);
        });
        colourText();
        _events = engine.events.on(this, &Computer::onEvent);

        onClick("hint", [this](Prop& hint) {
            play("generic-mouseClick");
            light(hint, !isLit(hint));
        });

        if (Brondel.Device.isNintendoSwitch()) {
            useConsoleKeyboard();
        } else {
            stage->disableProps("fakeInput");
            hide({"fakeInput"});
        }
    }

    // While the frontend is open, the console field gives up the keyboard focus, so that typing
    // there does not end up in the password.
    void onUpdate(float) override {
        if (_consoleField && mivra.frontend->isOpen() && engine.input.keyboardFocus() == _consoleField.get())
            engine.input.setKeyboardFocus(nullptr);
    }

    // The flag goes up first, since the stage's field still reports a phase as it is destroyed,
    // and an Ended phase with wrong text would count as a refused attempt.
    void onDestroy() override {
        _hasLeft = true;
        _events.reset();
        _consoleField.reset();
    }

    // The colour depends on the filter settings, so it is chosen again when they are refreshed.
    void onEvent(const mivra::Event& event) {
        if (event.type == mivra::Event::Type::RefreshModeFilter && !isOn("graphicsUseSnapshots"))
            colourText();
    }

    TextField& input() const { return prop("input").as<TextField>(); }

    /// The console types into a field of its own, which ours only mirrors.
    void useConsoleKeyboard() {
        _consoleField = engine.lifetimes.make<TextInput>();
        _consoleTyping = _consoleField->userInput.subscribe([this](TextInput::Phase phase) {
            // check() reads the stage's field, so the text is copied there first. Copying it back
            // afterwards carries over the clearing of a refused entry, which would otherwise
            // return with the next key.
            input().setText(_consoleField->text);
            check(phase);
            _consoleField->text = input().getText();
        });
        input().disable();
        onClick("fakeInput", [this] { engine.input.setKeyboardFocus(_consoleField.get()); });
    }

    void check(TextInput::Phase phase) {
        const std::string text = input().getText();
        const bool isSubmitted = phase == TextInput::Phase::Submitted || phase == TextInput::Phase::Ended;
        // A match counts in any phase: "18/11/6" does nothing while typing, but the final "1" logs
        // in at once. Other text is refused only when it is submitted or editing ends, and an
        // empty field is passed over.
        if (std::ranges::count(passwords, text) > 0) {
            logIn();
        } else if (isSubmitted && !text.empty()) {
            input().clearText();
            play("house-computerLoginDenied");
        }
    }

    // The matching text stays in the field, so a later phase can match it again. The flag limits
    // the sound and the reveal to the first time.
    void logIn() {
        if (isSet(computerUnlocked))
            return;
        play("house-computerLoginGranted");
        set(computerUnlocked);
        revealStage(stages::computerClue, noCue);
    }

    void colourText() {
        Colour colour{0, 0.8f, 0};
        if (isOn("graphicsGrayscaleModeEnabled")) {
            colour = Colour::grey(0.7f);
        } else if (isOn("graphicsSepiaModeEnabled")) {
            colour = *brondel::Colour::hexToRGB("6FBB00");
            colour.a = 0.7f;
        }
        input().setTextColor(colour);
    }

    /// The field ends its editing as it is destroyed, which is no attempt to log in.
    bool _hasLeft = false;
    platform::Subscription _events;
    Owned<TextInput> _consoleField;
    platform::Subscription _consoleTyping;
};

} // namespace

void addComputer(ScriptRegistry& scripts) {
    scripts.add<Computer>(stages::computer, stages::main);
}

} // namespace game::house
