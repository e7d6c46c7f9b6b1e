/*
 * Stores where the six weights are as two maps from item to bool, one for the shelf and one for
 * the suitcase, and sums the latter for the scale. The object holds no layout of its own, so two
 * of them on the same script agree.
 */
#include "game/stages/stage2/airport/desk/Baggage.hpp"

#include "game/stages/stage2/airport/Airport.hpp"

#include <cctype>

namespace game::airport {
namespace {

constexpr StageFlag shelfItems{stages::desk, "shelfItems"};
constexpr StageFlag caseItems{stages::desk, "caseItems"};
constexpr int emptyCase = 2000;

Value holding(Script::IDs items) {
    Value contents = Value::Map{};
    for (const Weight& weight : weights)
        contents.set(weight.item, std::ranges::count(items, weight.item) > 0);
    return contents;
}

} // namespace

std::string pictureOf(std::string_view place, std::string_view item) {
    return fmt::format("{}{}{}", place, char(std::toupper(item.front())), item.substr(1));
}

// The first reading is 29.3 pounds: 2000 for the case, 30 for the apple and 900 for the statue
// make 2930 hundredths. The bird and the locker key start in neither place.
Baggage::Baggage(Script& script) : _script(script) {
    if (!script.isSet(shelfItems))
        script.set(shelfItems, holding({"skull", "banana"}));
    if (!script.isSet(caseItems))
        script.set(caseItems, holding({"apple", "statue"}));
}

bool Baggage::isOnShelf(std::string_view item) const {
    return bool(_script.get(shelfItems)[item]);
}

bool Baggage::isInCase(std::string_view item) const {
    return bool(_script.get(caseItems)[item]);
}

bool Baggage::isSeenInCase(std::string_view item) const {
    return isInCase(item) && _script.isSet(caseUnlocked);
}

// Both maps are written each time, so a moved item is never in two places; `Elsewhere` matches
// neither and clears it from both.
void Baggage::move(std::string_view item, Place place) {
    for (const auto& [flag, itsPlace] : {std::pair{shelfItems, Place::Shelf}, std::pair{caseItems, Place::Case}}) {
        Value contents = _script.get(flag);
        contents.set(item, place == itsPlace);
        _script.set(flag, contents);
    }
}

int Baggage::hundredths() const {
    int total = emptyCase;
    for (const Weight& weight : weights)
        total += isInCase(weight.item) ? weight.hundredths : 0;
    return total;
}

std::string Baggage::pounds() const {
    return fmt::format("{:g}", hundredths() / 100.0);
}

} // namespace game::airport
