/*
 * Lets the player carry letters between the menu's shelf and board until the board reads the
 * required word. Clicking a letter or its place moves it into the satchel, and dropping it on the
 * board or shelf moves it back. LetterBoard records where each letter is, while Menu keeps the
 * carried items in step with that record. After each move the board is redrawn and judged, and the
 * right word opens a hatch with the salt pot.
 */
#include "game/stages/stage3/restaurant/Restaurant.hpp"

#include "game/stages/stage3/restaurant/menu/LetterBoard.hpp"

#include <cmath>

namespace game::restaurant {
namespace {

constexpr std::string_view itemPrefix = "letter";

std::string itemOf(char letter) {
    return std::string(itemPrefix) + letter;
}

/// Letters go from the shelf to the board by way of the satchel, until they spell the guests' initials.
class Menu final : public CloseUp {
public:
    using CloseUp::CloseUp;

    // A release on any other prop starts the count again, so only knocks in a row on the reset
    // point add up.
    void onPropRelease(Prop& released, Point point) override {
        if (released.getID() != "resetPoint")
            _knocks = 0;
        CloseUp::onPropRelease(released, point);
    }

    // Accepts a held letter dropped on a tile, a slot, or the bare board or shelf. On the shelf a
    // letter goes to its own place wherever it was dropped; on the board it goes to the nearest
    // slot or a free one close to it. With no free slot it stays in the satchel.
    bool takeItem(std::string_view item, const mivra::ItemTarget& target, const mivra::PointerEvent& event) override {
        if (!item.starts_with(itemPrefix) || !target.prop || isSet(menuHatchOpen))
            return false;
        const bool isOnTile = target.getID() == "slot" || target.getID() == "letter";
        const std::string row = isOnTile ? (*target.prop)["position"].text("shelf") : target.getID();
        if (row != "board" && row != "shelf")
            return false;

        play("generic-metalPlace");
        const char letter = item.back();
        if (row == "shelf")
            _board->putOnShelf(letter);
        else if (const auto slot = _board->freeSlotNear(boardSlotNearest(event.position)))
            _board->putOnBoard(letter, *slot);
        else
            return false;
        useUp(itemOf(letter));
        showAndJudge();
        return true;
    }

private:
    static constexpr std::string_view requiredWord = "TUNA";
    static constexpr int knocksToReset = 10;

    void build() override {
        hideIf(!isSet(menuHatchOpen), {"hatch", "saltPot"});
        hideIf(isSet(onCruet("salt")), {"saltPot"});
        lightAll("slot", false);
        // The board is made anew in each build, so it begins with the stored layout.
        _board.emplace(*this).show();

        onClick("letter", [this](Prop& tile) { take(tile["letter"].text().at(0)); });
        onClick("slot", [this](Prop& slot) {
            // A place on the shelf calls its own letter, wherever that is.
            take(slot["position"] == "board" ? _board->letterAt(slot.index())
                                             : LetterBoard::letters.at(slot.index() - 1));
        });
        onClick("resetPoint", [this] {
            if (!isSet(menuHatchOpen) && ++_knocks == knocksToReset)
                reset();
        });
    }

    // Shelf slots count as infinitely far away, so a drop on the board cannot land on the shelf.
    int boardSlotNearest(Point point) const {
        const auto distance = [point](const Prop* slot) {
            return (*slot)["position"] == "board" ? std::hypot(slot->getX() - point.x, slot->getY() - point.y)
                                                  : INFINITY;
        };
        return std::ranges::min(props("slot"), {}, distance)->index();
    }

    // Receives nothing when an empty board slot was clicked. A shelf place passes its letter even
    // if that stands on the board: place 4 fetches the T from there.
    void take(std::optional<char> letter) {
        if (isSet(menuHatchOpen))
            return say("|The board has given up its salt. The letters can stay as they are.|");
        if (!letter)
            return say("|There's no letter in that place.|");
        if (isHeld(itemOf(*letter)))
            return say("|I have that letter already.|");
        _board->take(*letter);
        pickUp(itemOf(*letter));
        // Taking a letter can also solve the word, as when X is lifted from XTUNA. It must be in
        // the satchel by now, or dropHeld would miss it and leave it with the player.
        showAndJudge();
    }

    void reset() {
        _knocks = 0;
        _board->reset();
        _board->show();
        // Every letter is back on the shelf, so any still carried would exist twice.
        dropHeld(LetterBoard::letters);
    }

    void showAndJudge() {
        _board->show();
        if (_board->word() != requiredWord)
            return;
        set(menuHatchOpen);
        // The word uses the other four letters, so these two are the only ones that can still be
        // held.
        dropHeld("XL");
        reveal({"hatch", "saltPot"});
    }

    void dropHeld(std::string_view letters) {
        for (const char letter : letters)
            if (isHeld(itemOf(letter)))
                useUp(itemOf(letter));
    }

    std::optional<LetterBoard> _board;
    int _knocks = 0;
};

} // namespace

void addMenu(ScriptRegistry& scripts) {
    scripts.add<Menu>(stages::menu, stages::main);
}

} // namespace game::restaurant
