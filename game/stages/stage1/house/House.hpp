/*
 * Names the house's stages and the flags through which its puzzles affect each other, and declares
 * the functions that register the scripts. A puzzle sets a flag on its own stage, and the kitchen
 * reads it to choose pictures. thermometerSymbol() gives the kitchen and the thermometer the same
 * reading of the thermostat.
 */
#pragma once

#include "game/scripts/CloseUp.hpp"
#include "game/scripts/Locations.hpp"

namespace game::house {

namespace stages {
inline constexpr std::string_view main = "stage1-house";
inline constexpr std::string_view computer = "stage1-house-computer";
inline constexpr std::string_view computerClue = "stage1-house-computer-clue";
inline constexpr std::string_view drawer = "stage1-house-drawer";
// The id nests under the drawer's, yet the script is registered with main, just as the drawer's
// is.
inline constexpr std::string_view openDrawer = "stage1-house-drawer-drawerOpen";
inline constexpr std::string_view pills = "stage1-house-drawer-drawerOpen-pills";
inline constexpr std::string_view joystick = "stage1-house-joystick";
inline constexpr std::string_view thermometer = "stage1-house-thermometer";
inline constexpr std::string_view thermostat = "stage1-house-thermostat";
} // namespace stages

inline constexpr StageFlag mainDoorUnlocked = doorFlagOf(stages::main);
inline constexpr StageFlag drawerUnlocked{stages::drawer, "drawerUnlocked"};
inline constexpr StageFlag computerUnlocked{stages::computer, "computerUnlocked"};
inline constexpr StageFlag boxUnlocked{stages::joystick, "boxUnlocked"};

/// Which of the five symbols the thermometer shows, as the thermostat stands.
int thermometerSymbol(Script& script);

void addScripts(ScriptRegistry& scripts);
void addComputer(ScriptRegistry& scripts);
void addDrawer(ScriptRegistry& scripts);
void addHeating(ScriptRegistry& scripts);
void addJoystick(ScriptRegistry& scripts);

} // namespace game::house
