/*
 * Keeps the place of each menu letter in one stored map and draws the stage from it. A place is a
 * position, which is the board, the shelf or the inventory, together with an index counted from 1.
 * All changes go through move, which stores the whole map, so a board built later for another
 * stage starts from the same layout.
 */
#include "game/stages/stage3/restaurant/menu/LetterBoard.hpp"

#include "game/stages/stage3/restaurant/Restaurant.hpp"

namespace game::restaurant {
namespace {

constexpr StageFlag savedLayout{stages::menu, "currentLetterPositions"};

bool isAt(const Value& place, const Prop& slot) {
    return place["position"] == slot["position"] && place["index"] == slot["index"];
}

} // namespace

// With nothing stored yet, reset puts every letter on the shelf and thereby stores a first layout.
LetterBoard::LetterBoard(Script& script) : _script(script), _layout(script.get(savedLayout)) {
    if (!_layout)
        reset();
}

std::optional<char> LetterBoard::letterAt(int slot) const {
    for (const auto& [letter, place] : _layout.map())
        if (place["position"] == "board" && place["index"] == slot)
            return letter[0];
    return {};
}

// Looks leftwards first, then rightwards. If slots 2 and 3 are taken and slot 3 is asked for, the
// answer is 1 even when 4 is free. A full board or a slot outside the board gives nothing.
std::optional<int> LetterBoard::freeSlotNear(int slot) const {
    for (const int step : {-1, 1})
        for (int each = slot; each >= 1 && each <= slotCount(); each += step)
            if (!letterAt(each))
                return each;
    return {};
}

// Gaps at the ends are dropped but inner ones stay: a blank, TUNA and another blank read as TUNA,
// while T, a blank and UNA do not. An empty board gives an empty string.
std::string LetterBoard::word() const {
    std::string text;
    for (int slot = 1; slot <= slotCount(); ++slot)
        text += letterAt(slot).value_or(' ');
    text.erase(text.find_last_not_of(' ') + 1);
    return text.erase(0, text.find_first_not_of(' '));
}

void LetterBoard::reset() {
    _layout = Value::Map{};
    for (const char letter : letters)
        putOnShelf(letter);
}

void LetterBoard::show() const {
    const auto slots = _script.stage->getPropsWithID("slot");
    for (Prop* slot : slots) {
        const bool isFilled =
            std::ranges::any_of(_layout.map(), [&](const auto& each) { return isAt(each.second, *slot); });
        slot->setVerb(isFilled ? "pickUp" : "lookAt");
        slot->setName(isFilled ? "|letter|" : (*slot)["position"] == "board" ? "|board|" : "|shelf|");
    }
    // A tile shows only if its own position is the one stored for its letter. A letter in the
    // inventory matches no board or shelf tile, so its tiles are hidden.
    for (Prop* tile : _script.stage->getPropsWithID("letter")) {
        const Value& place = _layout[(*tile)["letter"].text()];
        const auto slot = std::ranges::find_if(slots, [&](const Prop* each) { return isAt(place, *each); });
        const bool isShown = slot != slots.end() && place["position"] == (*tile)["position"];
        if (isShown)
            tile->setPosition((*slot)->getPosition());
        tile->setVisible(isShown);
    }
}

int LetterBoard::slotCount() const {
    return int(std::ranges::count_if(_script.stage->getPropsWithID("slot"),
                                     [](const Prop* slot) { return (*slot)["position"] == "board"; }));
}

void LetterBoard::move(char letter, std::string_view position, int index) {
    _layout.set(std::string(1, letter),
                Value::Map{{"position", position}, {"index", index}, {"shelfIndex", homeOf(letter)}});
    _script.set(savedLayout, _layout);
}

} // namespace game::restaurant
