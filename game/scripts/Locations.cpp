/*
 * Looks up memories in the fixed `locations` table and derives the names of stages, plates and
 * area keys. The lookups share one linear search and return pointers into that table, which lasts
 * as long as the program, or null.
 */
#include "game/scripts/Locations.hpp"

#include "mivra/libs/utilities/Utilities.hpp"

#include <algorithm>

namespace game {
namespace {

template <class Predicate>
const Location* findLocation(Predicate predicate) {
    const auto found = std::ranges::find_if(locations, predicate);
    return found == locations.end() ? nullptr : &*found;
}

} // namespace

std::string Location::stageName() const {
    return fmt::format("stage{}-{}", area, name);
}

std::string Location::plate() const {
    return "plate" + brondel::Utilities::capitaliseFirstLetter(std::string(name));
}

const Location* Location::named(std::string_view name) {
    return findLocation([name](const Location& location) { return location.name == name; });
}

const Location* Location::ofPlate(std::string_view item) {
    return findLocation([item](const Location& location) { return location.plate() == item; });
}

const Location* Location::ofStage(std::string_view stageName) {
    const std::size_t dash = stageName.find('-');
    if (!stageName.starts_with("stage") || dash == std::string_view::npos)
        return nullptr;
    stageName.remove_prefix(dash + 1);
    // "stage3-bar-magnetPuzzle" has become "bar-magnetPuzzle" here and is cut to "bar"; with no
    // second dash the whole rest is the name.
    return named(stageName.substr(0, stageName.find('-')));
}

std::string areaKey(int area) {
    return fmt::format("stage{}Key", area);
}

std::string_view areaOfStage(std::string_view stageName) {
    const std::string_view first = stageName.substr(0, stageName.find('-'));
    if (first == "startingRoom")
        return "stage0";
    if (first == "hub2")
        return "hub";
    // A "stage" result is a view into the argument, so it must not outlive the string passed in.
    return first.starts_with("stage") ? first : std::string_view();
}

} // namespace game
