/*
 * Runs a puzzle in which a click turns a word on or off and the right pattern opens a hatch with a
 * key. The state of the words lives in the litWords flag. restoreWords turns that flag into lit
 * and dim buttons at build, and a click then updates it and compares it with the answer.
 */
#include "game/stages/stage4/underpass/Underpass.hpp"

namespace game::underpass {
namespace {

constexpr std::pair<std::string_view, bool> answer[] = {
    {"deer", true},   {"reed", false},   {"dna", true},  {"ampersand", false}, {"rats", true}, {"star", false},
    {"reward", true}, {"drawer", false}, {"pots", true}, {"stop", false},      {"net", true},  {"ten", false},
};

/// Six pairs of words, each the other backwards. The sign in the right drain lists the six to leave dark.
class AdBoard final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        restoreWords(*this);
        showIf(isSet(boardUnlocked), {"hatch", "key"});
        hideIf(isSet(mainDoorUnlocked) || wasPickedUp("underpassDoorKey"), {"key"});

        remarkWhenDone([this] { return isSet(boardUnlocked); }, {"button"});
        onClick("button", [this](Prop& button) {
            if (!isSet(boardUnlocked))
                flip(button);
        });
    }

    void flip(Prop& button) {
        play("generic-beep");
        light(button, !isLit(button));
        Value words = get(litWords);
        words.set(button["word"].text(), isLit(button));
        set(litWords, words);

        // A word lit by mistake blocks the hatch as much as one left dark: with deer and reed both
        // lit, reed fails the test.
        if (std::ranges::all_of(answer, [&](const auto& word) { return words[word.first] == word.second; })) {
            set(boardUnlocked);
            play("generic-accessGranted");
            reveal({"hatch", "key"});
        }
    }
};

} // namespace

void restoreWords(Script& script) {
    Value words = script.get(litWords);
    for (Prop* button : script.stage->getPropsWithID("button")) {
        const std::string word = (*button)["word"].text();
        const bool isLit = bool(words[word]);
        // Gives a word without an entry an explicit false, so that the map covers the stage's
        // buttons from the first visit.
        words.set(word, isLit);
        button->visual().alpha = isLit ? 1 : unlit;
    }
    script.set(litWords, words);
}

void addAdBoard(ScriptRegistry& scripts) {
    scripts.add<AdBoard>(stages::adBoard, stages::main);
}

} // namespace game::underpass
