/*
 * Holds the stage names, flag keys and registration calls through which the hub's scripts refer to
 * one another. Each StageFlag pairs the stage that keeps the flag with the flag's name, so code on
 * another stage reaches the same flag. A script that spelled the name itself would depend on
 * matching this text exactly.
 */
#pragma once

#include "game/scripts/StageFlag.hpp"

namespace mivra {
class ScriptRegistry;
}

// The names that the stages between the memories share with each other and with the locations.

namespace game::hub {

namespace stages {
// The part before the first dash names the room, and `areaOfStage` tests it: "startingRoom-table"
// counts as "stage0" and "hub2-close" as "hub".
inline constexpr std::string_view startingRoom = "startingRoom";
inline constexpr std::string_view table = "startingRoom-table";
inline constexpr std::string_view bag = "startingRoom-bag";
inline constexpr std::string_view consoles = "hub2";
inline constexpr std::string_view console = "hub2-close";
inline constexpr std::string_view memoryRoom = "downstairsRoom";
inline constexpr std::string_view neurons = "flashbacks";
} // namespace stages

inline constexpr StageFlag introSeen{stages::startingRoom, "introSeen"};
inline constexpr StageFlag hatchOpen{stages::startingRoom, "hatchOpen"};
inline constexpr StageFlag doorOpen{stages::startingRoom, "doorOpen"};
inline constexpr StageFlag allPlatesCollected{stages::startingRoom, "allPlatesCollected"};
inline constexpr StageFlag firstPlateUsed{stages::consoles, "firstPlateUsed"};
inline constexpr StageFlag allPlatesLoaded{stages::consoles, "allPlatesLoaded"};
inline constexpr StageFlag currentConsole{stages::console, "currentConsole"};
// A family of flags: the number given to it takes the place of the braces, as in "door2Unlocked".
inline constexpr StageFlag doorUnlocked{stages::memoryRoom, "door{}Unlocked"};
inline constexpr StageFlag seenNeuronFlashback{stages::neurons, "seenNeuronFlashback{}"};
inline constexpr StageFlag currentFlashback{stages::neurons, "currentFlashback"};
inline constexpr StageFlag stageAfterFlashback{stages::neurons, "stageAfterFlashback"};
/// The bar's maze keeps it, and the hub clears it.
inline constexpr StageFlag mazeKeyPosition{"stage3-bar-magnetPuzzle", "keyPosition"};

inline constexpr std::string_view platesCaption = "|I picked up some memory plates.|";

void addStartingRoom(mivra::ScriptRegistry& scripts);
void addTable(mivra::ScriptRegistry& scripts);
void addConsoles(mivra::ScriptRegistry& scripts);
void addConsole(mivra::ScriptRegistry& scripts);
void addMemoryRoom(mivra::ScriptRegistry& scripts);
void addNeurons(mivra::ScriptRegistry& scripts);
void addNullRoom(mivra::ScriptRegistry& scripts);
void addMenuBackdrop(mivra::ScriptRegistry& scripts);

void addScripts(mivra::ScriptRegistry& scripts);

} // namespace game::hub
