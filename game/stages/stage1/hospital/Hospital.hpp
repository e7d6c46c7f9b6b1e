#pragma once

#include "game/scripts/CloseUp.hpp"
#include "game/scripts/Locations.hpp"

namespace game::hospital {

namespace stages {
inline constexpr std::string_view main = "stage1-hospital";
inline constexpr std::string_view monitor = "stage1-hospital-EKG";
inline constexpr std::string_view bedTable = "stage1-hospital-cinemaTickets";
inline constexpr std::string_view drum = "stage1-hospital-cylinderPuzzle";
inline constexpr std::string_view heightBox = "stage1-hospital-heightBox";
inline constexpr std::string_view sign = "stage1-hospital-hospitalSignPuzzle";
inline constexpr std::string_view nameBox = "stage1-hospital-nameBox";
inline constexpr std::string_view openNameBox = "stage1-hospital-nameBox-solved";
inline constexpr std::string_view safe = "stage1-hospital-safe";
inline constexpr std::string_view keypad = "stage1-hospital-safe-keypad";
} // namespace stages

inline constexpr StageFlag mainDoorUnlocked = doorFlagOf(stages::main);
inline constexpr StageFlag cardInserted{stages::monitor, "cardInserted"};
inline constexpr StageFlag metalPlatePlaced{stages::drum, "metalPlatePlaced"};
inline constexpr StageFlag nameBoxUnlocked{stages::nameBox, "boxUnlocked"};
inline constexpr StageFlag buttonReplaced{stages::safe, "buttonReplaced"};
inline constexpr StageFlag safeOpen{stages::safe, "safeOpen"};
inline constexpr StageFlag keypadEntry{stages::keypad, "currentSequence"};

void addMonitor(ScriptRegistry& scripts);
void addDrum(ScriptRegistry& scripts);
void addHeightBox(ScriptRegistry& scripts);
void addSign(ScriptRegistry& scripts);
void addNameBox(ScriptRegistry& scripts);
void addSafe(ScriptRegistry& scripts);

void addScripts(ScriptRegistry& scripts);

} // namespace game::hospital
