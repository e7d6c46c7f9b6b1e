#pragma once

#include "game/scripts/CloseUp.hpp"
#include "game/scripts/Locations.hpp"

namespace game::underpass {

namespace stages {
inline constexpr std::string_view main = "stage4-underpass";
inline constexpr std::string_view adBoard = "stage4-underpass-adBoard";
inline constexpr std::string_view blood = "stage4-underpass-blood";
inline constexpr std::string_view leftDrain = "stage4-underpass-drainLeft";
inline constexpr std::string_view floodedDrain = "stage4-underpass-drainRight";
inline constexpr std::string_view emptiedDrain = "stage4-underpass-drainRight-clue";
inline constexpr std::string_view mattress = "stage4-underpass-mattress";
inline constexpr std::string_view voiceControls = "stage4-underpass-voiceControls";
} // namespace stages

inline constexpr StageFlag mainDoorUnlocked = doorFlagOf(stages::main);
/// A map from each word of the advertising board to whether it is lit.
inline constexpr StageFlag litWords{stages::adBoard, "currentSequence"};
inline constexpr StageFlag boardUnlocked{stages::adBoard, "hatchUnlocked"};
inline constexpr StageFlag jumpersPlaced{stages::leftDrain, "jumpersPlaced"};
inline constexpr StageFlag waterSoakedUp{stages::leftDrain, "waterSoakedUp"};
/// The hatch that holds the area's key.
inline constexpr StageFlag voiceHatchUnlocked{stages::voiceControls, "hatchUnlocked"};

/// Lights the board's words as they were left. Two stages have it in view.
void restoreWords(Script& script);

void addAdBoard(ScriptRegistry& scripts);
void addLeftDrain(ScriptRegistry& scripts);
void addMattress(ScriptRegistry& scripts);
void addVoiceControls(ScriptRegistry& scripts);

void addScripts(ScriptRegistry& scripts);

} // namespace game::underpass
