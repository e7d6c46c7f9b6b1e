/*
 * Names the cell's stages and the flags that link its puzzles, and declares the functions that
 * register them. Each flag is filed under a stage, which need not be the one whose script sets it,
 * so look for its uses by the flag's name.
 */
#pragma once

#include "game/scripts/CloseUp.hpp"
#include "game/scripts/Locations.hpp"

namespace game::cell {

namespace stages {
inline constexpr std::string_view main = "stage4-cell";
inline constexpr std::string_view inside = "stage4-cell-cell";
inline constexpr std::string_view openingChest = "stage4-cell-cell-chest";
inline constexpr std::string_view openChest = "stage4-cell-cell-chest-open";
inline constexpr std::string_view chestLock = "stage4-cell-cell-chestLock";
inline constexpr std::string_view cellDoor = "stage4-cell-cellDoor";
inline constexpr std::string_view doughnuts = "stage4-cell-doughnuts";
inline constexpr std::string_view leftBox = "stage4-cell-leftBox";
inline constexpr std::string_view mugTable = "stage4-cell-mugTable";
inline constexpr std::string_view mug = "stage4-cell-mugTable-mug1";
inline constexpr std::string_view rightBox = "stage4-cell-rightBox";
// The box before its cover is off. Using the screwdriver there sets rightBoxOpen and leads on to
// the open box.
inline constexpr std::string_view coveredRightBox = "stage4-cell-rightBox-locked";
inline constexpr std::string_view table = "stage4-cell-table";
inline constexpr std::string_view window = "stage4-cell-window";
} // namespace stages

inline constexpr StageFlag mainDoorUnlocked = doorFlagOf(stages::main);
inline constexpr StageFlag cellUnlocked{stages::main, "cellUnlocked"};
// Set on the chest's lock, though filed under the cell's inside.
inline constexpr StageFlag chestUnlocked{stages::inside, "chestUnlocked"};
inline constexpr StageFlag rightBoxOpen{stages::rightBox, "rightBoxOpen"};
inline constexpr StageFlag handcuffsPlaced{stages::rightBox, "handcuffsPlaced"};
// Set when the left box's lamp comes on while the handcuffs already hold the other two hooks.
inline constexpr StageFlag keyReleased{stages::leftBox, "keyReleased"};
// Follows the jar both ways: closing the lid clears it again.
inline constexpr StageFlag cookieJarOpen{stages::table, "cookieJarOpen"};
inline constexpr StageFlag micPlaced{stages::table, "micPlaced"};
// Comes only with or after micPlaced, because loose tape is refused until a microphone stands on
// the desk.
inline constexpr StageFlag buttonTaped{stages::table, "buttonTaped"};

/// What the open cookie jar says, here and over the speaker in the underpass.
inline constexpr std::string_view cookieJarWarning = "'Warning, the cookie jar is open.'";

void addCellDoor(ScriptRegistry& scripts);
void addChest(ScriptRegistry& scripts);
void addWindow(ScriptRegistry& scripts);
void addBoxes(ScriptRegistry& scripts);
void addTable(ScriptRegistry& scripts);

void addScripts(ScriptRegistry& scripts);

} // namespace game::cell
