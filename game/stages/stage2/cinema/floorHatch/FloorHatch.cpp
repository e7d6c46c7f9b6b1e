/*
 * A six-letter lock on a floor hatch, seen from a distance and at its keypad, and a ring box
 * beyond a grating. Both views of the hatch draw the same stored list of letters through
 * HatchView, so what is set at the keypad shows in the other. On the keypad obey() moves the
 * selection or turns a letter, then compares the word with the password and opens the hatch. The
 * selected place and the letters are flags, so they outlast the stage.
 */
#include "game/stages/stage2/cinema/Cinema.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/theatre/Theatre.hpp"

namespace game::cinema {
namespace {

constexpr StageFlag currentSequence{stages::letterKeypad, "currentSequence"};
constexpr StageFlag currentPosition{stages::letterKeypad, "currentPosition"};

constexpr std::string_view password = "openme";
constexpr int alphabetLength = 26;

/// A view of the hatch and its six letters. Each is kept as its place in the alphabet, or 0 while it is blank.
class HatchView : public CloseUp {
public:
    using CloseUp::CloseUp;

protected:
    /// `dyslexicShift` centres the letters of that font in their windows.
    void showHatch(Point dyslexicShift) {
        // On a first visit the list is empty and becomes six zeros. It is stored at once, since
        // turnLetter() indexes the stored list without checking its length.
        Value::List letters = get(currentSequence).list();
        letters.resize(password.size(), 0);
        set(currentSequence, letters);
        showLetters();
        showIf(isSet(hatchOpen), {"hatch"});
        hideIf(!isRemoteInHatch(*this), {"remote"});
        fitDyslexicFont("screen", 1, dyslexicShift);
    }

    // Letter 15 becomes 'a' + 14, an 'o'. A blank becomes a space rather than nothing, so the word
    // keeps its length and showLetters() can cut it by index.
    std::string word() const {
        const Value letters = get(currentSequence);
        std::string word;
        for (const Value& letter : letters.list())
            word += letter.integer() > 0 ? char('a' + letter.integer() - 1) : ' ';
        return word;
    }

    void showLetters() {
        const std::string letters = word();
        for (Prop* screen : props("screen"))
            screen->as<Label>().setText(letters.substr(screen->index() - 1, 1));
    }
};

class FloorHatch final : public HatchView {
public:
    using HatchView::HatchView;

private:
    void build() override { showHatch({0, -3}); }
};

/// Left and right choose a letter, up and down change it. The word is the initials of the poster's six lines.
class LetterKeypad final : public HatchView {
public:
    using HatchView::HatchView;

private:
    void build() override {
        showHatch({-2, -7});
        select(position());
        hideIf(isSet(hatchOpen), {"arrow"});

        // Both kinds of button carry a command, and the real button with the same command is the
        // one that lights. After the hatch opens they still light but change nothing.
        for (const char* id : {"button", "fakeButton"}) {
            onPress(id, [this](Prop& key) { light(prop("button", "command", key["command"])); });
            onClick(id, [this](Prop& key) {
                light(prop("button", "command", key["command"]), false);
                if (!isSet(hatchOpen))
                    obey(key["command"].text());
            });
        }
    }

    // Up and right step forwards, anything else backwards. The word is compared after each
    // command, once the new letter has been stored.
    void obey(std::string_view command) {
        const int step = command == "up" || command == "right" ? 1 : -1;
        if (command == "left" || command == "right") {
            select(cycled(position(), step, int(props("arrow").size())));
            play("generic-buttonOut");
        } else {
            turnLetter(step);
            play("generic-buttonIn");
        }
        if (word() == password)
            open();
    }

    void turnLetter(int step) {
        Value::List letters = get(currentSequence).list();
        Value& letter = letters[position() - 1];
        // A blank is outside the 1 to 26 of the alphabet, so it enters at one end: up gives 1, an
        // 'a', and down gives 26, a 'z'.
        const int firstLetter = step > 0 ? 1 : alphabetLength;
        letter = letter.integer() > 0 ? cycled(letter.integer(), step, alphabetLength) : firstLetter;
        set(currentSequence, letters);
        showLetters();
    }

    // Sets the flag first, which stops further commands and lets isRemoteInHatch() hold from now
    // on.
    void open() {
        set(hatchOpen);
        hide({"arrow"});
        play("generic-accessGranted");
        reveal({"hatch", "remote"}, "cinema-floorBoxOpen");
    }

    // Starts at 1 when nothing is stored. The clamp to 1 to 6 keeps position() - 1 a valid index
    // into the letters.
    int position() const { return std::clamp(get(currentPosition).integer(1), 1, int(password.size())); }

    void select(int place) {
        set(currentPosition, place);
        showOnly("arrow", "index", place);
    }
};

/// The grating can be looked through from either view of the hatch.
class RingBox final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        // The ring box is registered under the floor hatch, so a player who came from the keypad
        // needs the way back set to the keypad.
        if (cameFrom(stages::letterKeypad))
            mivra.theatre->setPreviousStageName(std::string(stages::letterKeypad));
        onAnyUse([this](std::string_view, const mivra::ItemTarget& target) {
            // The prop is tested first, so a use that hit no prop is passed over.
            if (target.prop && target.getID() == "ringBox")
                say("|It's down under the grating, out of reach of anything I've got.|");
            return false;
        });
    }
};

} // namespace

void addFloorHatch(ScriptRegistry& scripts) {
    scripts.add<FloorHatch>(stages::floorHatch, stages::main);
    scripts.add<LetterKeypad>(stages::letterKeypad, stages::floorHatch);
    scripts.add<RingBox>(stages::ringBox, stages::floorHatch);
}

} // namespace game::cinema
