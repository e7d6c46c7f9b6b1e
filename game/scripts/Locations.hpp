#pragma once

#include "game/scripts/StageFlag.hpp"

#include <array>

namespace game {

/// One of the sixteen memories.
struct Location {
    std::string_view name;
    int area;

    /// "stage1-castle"
    std::string stageName() const;
    /// "plateCastle"
    std::string plate() const;
    /// "castleDoorKey"
    std::string doorKey() const { return std::string(name) + "DoorKey"; }

    /// These give null when there is none.
    static const Location* named(std::string_view name);
    static const Location* ofPlate(std::string_view item);
    /// Of its main stage or of any close-up.
    static const Location* ofStage(std::string_view stageName);
};

inline constexpr int areaCount = 4;

inline constexpr std::array<Location, 16> locations{{
    {"castle", 1},
    {"hospital", 1},
    {"school", 1},
    {"house", 1},
    {"airport", 2},
    {"arcade", 2},
    {"cinema", 2},
    {"temple", 2},
    {"alley", 3},
    {"bar", 3},
    {"office", 3},
    {"restaurant", 3},
    {"cell", 4},
    {"court", 4},
    {"hotel", 4},
    {"underpass", 4},
}};

/// "stage1Key" and so on.
std::string areaKey(int area);

/// The area that a stage belongs to: "stage1" to "stage4", "stage0", "hub", or none.
std::string_view areaOfStage(std::string_view stageName);

inline constexpr std::string_view doorFlagName = "mainDoorUnlocked";

/// The flag of the way out of the location with that main stage.
constexpr StageFlag doorFlagOf(std::string_view mainStage) {
    return {mainStage, doorFlagName};
}

} // namespace game
