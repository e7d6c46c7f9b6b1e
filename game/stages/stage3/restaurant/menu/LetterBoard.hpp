#pragma once

#include "game/scripts/Script.hpp"

#include <optional>

namespace game::restaurant {

/// Where the menu's six letters are. Every change is stored at once, and the room and the close-up show it alike.
class LetterBoard {
public:
    /// In the order of their places on the shelf.
    static constexpr std::string_view letters = "AUNTXL";

    explicit LetterBoard(Script& script);

    /// The letter that stands in a slot of the board. Slots are counted from 1.
    std::optional<char> letterAt(int slot) const;
    /// That slot if it is free, or else the nearest free one before it, or else after it.
    std::optional<int> freeSlotNear(int slot) const;
    /// What the board reads from its first letter to its last, with a blank for each gap.
    std::string word() const;

    void putOnBoard(char letter, int slot) { move(letter, "board", slot); }
    void putOnShelf(char letter) { move(letter, "shelf", homeOf(letter)); }
    void take(char letter) { move(letter, "inventory", _layout[std::string(1, letter)]["index"].integer()); }
    void reset();

    /// Puts the stage's `letter` props on its `slot` props.
    void show() const;

private:
    static int homeOf(char letter) { return int(letters.find(letter)) + 1; }
    int slotCount() const;
    void move(char letter, std::string_view position, int index);

    Script& _script;
    Value _layout;
};

} // namespace game::restaurant
