/*
 * Turns the configured areas and their locations into plain structs, and finds a location by its
 * ID or tests whether it holds a stage. parseAreas walks the map of areas and hands each location
 * entry to parseLocation; the lookups then search the parsed lists from front to back. A pointer
 * returned by find points into the area's list, so it holds only while that list is left
 * unchanged.
 */
#include "mivra/locations/Location.hpp"

#include "platform/base/Value.hpp"

#include <algorithm>

namespace mivra {

using platform::Value;

namespace {

Location parseLocation(const std::string& id, const Value& entry) {
    // An absent list stays nullopt rather than becoming an empty one. Locations::isUnlockRuleMet
    // stops at a list that is present, and all_of over an empty list is true, so the location
    // would open at once.
    const Value& items = entry["inventoryItemsUnlock"];
    return {.id = id,
            .index = Value::parse(entry["index"].toString()).integer(),
            .stage = entry["stage"].text(),
            .subStages = entry["subStages"].texts(),
            .thumbnail = entry["thumbnail"].text(),
            .message = entry["message"].text(),
            .name = entry["name"].text(),
            .isUnlockedByDefault = entry["default"].text() == "unlocked",
            .unlockSound = entry["unlockSound"].optionalText(),
            .itemExamineUnlock = entry["itemExamineUnlock"].texts(),
            .flyerGroupUnlock = entry["flyerGroupUnlock"].optionalText(),
            .inventoryItemUnlock = entry["inventoryItemUnlock"].optionalText(),
            .inventoryItemsUnlock = items ? std::optional(items.texts()) : std::nullopt,
            .flyerUnlock = entry["flyerUnlock"].optionalText(),
            .stageUnlock = entry["stageUnlock"].optionalText()};
}

} // namespace

// The match is exact, so the form of the name matters: Locations turns '/' into '-' before it asks
// about a loaded or current stage.
bool Location::holds(std::string_view stageName) const {
    return stage == stageName || std::ranges::find(subStages, stageName) != subStages.end();
}

const Location* Area::find(std::string_view locationID) const {
    const auto found = std::ranges::find(locations, locationID, &Location::id);
    return found == locations.end() ? nullptr : &*found;
}

Areas parseAreas(const Value& areas) {
    Areas parsed;
    for (const auto& [id, entry] : areas.map()) {
        Area& area = parsed[id] = {id, entry["name"].text(), entry["title"].text(), {}};
        for (const auto& [locationID, location] : entry["locations"].map())
            area.locations.push_back(parseLocation(locationID, location));
    }
    return parsed;
}

} // namespace mivra
