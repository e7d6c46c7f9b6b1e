/*
 * A coin-operated board whose squares the player switches on and off until they match winningRows.
 * The coin, the squares and the win are kept in flags, from which build() redraws the stage on
 * entry. Using the coins shows the squares, a click flips one through _squares, and the flip that
 * completes the pattern sets pendrowUnlocked and reveals the hatch, a plain View registered here
 * as well.
 */
#include "game/scripts/View.hpp"
#include "game/stages/stage2/arcade/Arcade.hpp"

namespace game::arcade {
namespace {

constexpr StageFlag coinInserted{stages::pendrow, "coinInserted"};
// The braces take the square's index, so square 7 has the flag "square7Pressed".
constexpr StageFlag squarePressed{stages::pendrow, "square{}Pressed"};

// Flattens the rows one after another, left to right, so the order must agree with the indices of
// the squares. With rows of five characters, the first of the second row would be the sixth entry.
std::vector<bool> winningSquares() {
    std::vector<bool> squares;
    for (const std::string_view row : winningRows)
        for (const char square : row)
            squares.push_back(square == 'X');
    return squares;
}

/// For one coin, twenty squares to be lit as the machines on the left flash them.
class Pendrow final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    static constexpr double fadeTime = 500;
    static constexpr double blinkPause = 250;

    void build() override {
        hideIf(!areCoinsInTray(*this), {"coins"});
        showIf(isSet(coinInserted), {"squares", "square"});
        for (Prop* square : props("square")) {
            // _squares decides the state here, and both the flag and the light are brought into
            // line with it.
            const bool isPressed = _squares.isOn(square->index());
            set(squarePressed(square->index()), isPressed);
            light(*square, isPressed);
        }
        blinkSign(false);

        onClick("square", [this](Prop& square) { toggle(square); });
        onClick("screen", [this] {
            if (!isSet(coinInserted))
                say("|I'll need to insert a coin before I can play.|");
        });
        onUse("coins", [this] { insertCoin(); });
        onAnyUse([this](std::string_view item, const mivra::ItemTarget&) {
            constexpr std::array templeCoins{"silverCoin", "purpleCoin", "copperCoin",
                                             "goldCoin",   "greenCoin",  "blueCoin"};
            if (std::ranges::count(templeCoins, item))
                say("|It won't fit in the slot.|");
            return false;
        });
    }

    // Fades the sign one way and, when the tween completes, calls itself for the other way. One
    // half lasts 250 + 500 = 750, a whole blink 1500.
    void blinkSign(bool isComingOn) {
        after(blinkPause, [this, isComingOn] {
            // The blinking goes on after the coin is in; only its sound stops.
            if (isComingOn && !isSet(coinInserted))
                play("arcade-pressStart");
            tween(prop("insertCoin"), {.time = fadeTime,
                                       .alpha = isComingOn ? 1 : unlit,
                                       .onComplete = [this, isComingOn] { blinkSign(!isComingOn); }});
        });
    }

    // The coins are not used up here, so a second use can happen and needs its own answer. It is
    // the gum machine that calls useUp() on them.
    void insertCoin() {
        if (isSet(coinInserted))
            return say("|I don't think I need any more, the nice developers just wanted a single one off payment for "
                       "the whole game. Fools.|");
        set(coinInserted);
        show({"squares", "square"});
        play("arcade-gameStart");
    }

    // A solved board is frozen, so the winning pattern stays as it is and the hatch is revealed
    // only once from here.
    void toggle(Prop& square) {
        if (isSet(pendrowUnlocked))
            return;
        light(square, _squares.flip(square.index()));
        if (_squares.isSolved()) {
            set(pendrowUnlocked);
            revealStage(stages::hatch);
        }
    }

    Toggles _squares{*this, squarePressed, winningSquares()};
};

} // namespace

void addPendrow(ScriptRegistry& scripts) {
    scripts.add<Pendrow>(stages::pendrow, stages::main);
    scripts.add<View>(stages::hatch, stages::main, GoneOnce{"key", mainDoorUnlocked});
}

} // namespace game::arcade
