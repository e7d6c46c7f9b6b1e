#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
class Value;
}

namespace mivra {

/// A place that the player can be in: a main stage with its close-ups, and what puts it on the map.
struct Location {
    std::string id;
    /// Orders the map, which shows the highest first.
    int index = 0;
    std::string stage;
    std::vector<std::string> subStages;
    std::string thumbnail;
    std::string message;
    std::string name;
    bool isUnlockedByDefault = false;
    std::optional<std::string> unlockSound;

    std::vector<std::string> itemExamineUnlock;
    std::optional<std::string> flyerGroupUnlock;
    std::optional<std::string> inventoryItemUnlock;
    /// Where this is given, the two rules after it are never tried.
    std::optional<std::vector<std::string>> inventoryItemsUnlock;
    std::optional<std::string> flyerUnlock;
    std::optional<std::string> stageUnlock;

    bool holds(std::string_view stageName) const;
};

struct Area {
    std::string id;
    std::string name;
    std::string title;
    /// In the order of their IDs.
    std::vector<Location> locations;

    const Location* find(std::string_view locationID) const;
};

using Areas = std::map<std::string, Area, std::less<>>;

Areas parseAreas(const platform::Value& areas);

struct LocationUnlockedEvent {
    const Location& location;
};

/// The player has travelled by the map.
struct LocationChangedEvent {
    std::string id;
};

struct AreaChangedEvent {
    std::string id;
};

} // namespace mivra
