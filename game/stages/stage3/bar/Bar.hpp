/*
 * Names the bar's stages and the flags that its scripts share. A puzzle sets its flag in its own
 * close-up, and other stages read it to draw the same hatch or chip, so the scripts need not know
 * one another.
 */
#pragma once

#include "game/scripts/CloseUp.hpp"
#include "game/scripts/Locations.hpp"

namespace game::bar {

namespace stages {
inline constexpr std::string_view main = "stage3-bar";
inline constexpr std::string_view counter = "stage3-bar-bar";
inline constexpr std::string_view box = "stage3-bar-bar-box";
inline constexpr std::string_view openBox = "stage3-bar-bar-box-open";
inline constexpr std::string_view dartboard = "stage3-bar-dartboard";
inline constexpr std::string_view jukebox = "stage3-bar-jukebox";
inline constexpr std::string_view maze = "stage3-bar-magnetPuzzle";
inline constexpr std::string_view mirror = "stage3-bar-mirror";
inline constexpr std::string_view piano = "stage3-bar-piano-keys";
} // namespace stages

inline constexpr StageFlag mainDoorUnlocked = doorFlagOf(stages::main);
inline constexpr StageFlag leftChipPlaced{stages::box, "leftChipPlaced"};
inline constexpr StageFlag rightChipPlaced{stages::box, "rightChipPlaced"};
// Kept under "stage3-bar-piano", which is not the ID in stages::piano; putting that constant here
// would move the flag to another stage.
inline constexpr StageFlag tunePlayed{"stage3-bar-piano", "hatchUnlocked"};
inline constexpr StageFlag songPicked{stages::jukebox, "hatchUnlocked"};
inline constexpr StageFlag boxOpen{stages::box, "boxOpen"};

void addChipBox(ScriptRegistry& scripts);
void addJukebox(ScriptRegistry& scripts);
void addPiano(ScriptRegistry& scripts);
void addMaze(ScriptRegistry& scripts);

void addScripts(ScriptRegistry& scripts);

} // namespace game::bar
