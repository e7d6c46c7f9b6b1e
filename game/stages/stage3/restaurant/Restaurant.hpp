/*
 * Gives the restaurant's stages their names, lists the flags its puzzles share, and declares the
 * functions that register its close-ups. The close-ups do not call one another: one sets a flag,
 * and another reads it when it is built or clicked.
 */
#pragma once

#include "game/scripts/CloseUp.hpp"
#include "game/scripts/Locations.hpp"

namespace game::restaurant {

namespace stages {
inline constexpr std::string_view main = "stage3-restaurant";
inline constexpr std::string_view box = "stage3-restaurant-box";
inline constexpr std::string_view magnet = "stage3-restaurant-magnet";
inline constexpr std::string_view menu = "stage3-restaurant-menu";
inline constexpr std::string_view reservations = "stage3-restaurant-reservationBook";
inline constexpr std::string_view suggestionBox = "stage3-restaurant-suggestionBox";
inline constexpr std::string_view note = "stage3-restaurant-suggestionBox-note";
inline constexpr std::string_view leftTable = "stage3-restaurant-tableLeft";
inline constexpr std::string_view rightTable = "stage3-restaurant-tableRight";
inline constexpr std::string_view doughnut = "stage3-restaurant-tableRight-doughnut";
} // namespace stages

inline constexpr StageFlag mainDoorUnlocked = doorFlagOf(stages::main);
// Set by the menu once its board reads the right word. From then on the letters can no longer be
// moved.
inline constexpr StageFlag menuHatchOpen{stages::menu, "hatchOpen"};
inline constexpr StageFlag boxOpen{stages::box, "boxOpen"};
/// Of "salt" and "pepper": how far that heap has been wiped away, from 1.
inline constexpr StageFlag heapStage{stages::leftTable, "{}Stage"};
inline constexpr StageFlag pepperPoured{stages::leftTable, "pepperPlaced"};
/// Of "salt", "pepper" and "oil".
inline constexpr StageFlag onCruet{stages::rightTable, "{}Placed"};
// Set when the third condiment is placed. The cruet flags must not change after that, so
// RightTable stops giving condiments back.
inline constexpr StageFlag cruetUnlocked{stages::rightTable, "hatchUnlocked"};

void addMenu(ScriptRegistry& scripts);
void addShapeBox(ScriptRegistry& scripts);
void addMagnet(ScriptRegistry& scripts);
void addTables(ScriptRegistry& scripts);

void addScripts(ScriptRegistry& scripts);

} // namespace game::restaurant
