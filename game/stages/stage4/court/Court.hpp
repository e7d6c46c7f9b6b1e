/*
 * Gives the court's scripts one shared set of stage names and progress flags. A close-up sets a
 * flag when its puzzle is solved, and the courtroom reads the same constant to choose its
 * pictures.
 */
#pragma once

#include "game/scripts/CloseUp.hpp"
#include "game/scripts/Locations.hpp"

namespace game::court {

namespace stages {
inline constexpr std::string_view main = "stage4-court";
inline constexpr std::string_view bench = "stage4-court-bench";
inline constexpr std::string_view openCase = "stage4-court-bench-open";
inline constexpr std::string_view postIt = "stage4-court-bench-postIt";
inline constexpr std::string_view caseLock = "stage4-court-bench-sliders";
inline constexpr std::string_view graffiti = "stage4-court-grafitti";
inline constexpr std::string_view graffitiClue = "stage4-court-grafitti-clue";
inline constexpr std::string_view scanner = "stage4-court-scanner";
inline constexpr std::string_view scannerScreen = "stage4-court-scanner-screenClue";
inline constexpr std::string_view table = "stage4-court-table";
inline constexpr std::string_view youthSign = "stage4-court-youthSign";
} // namespace stages

inline constexpr StageFlag mainDoorUnlocked = doorFlagOf(stages::main);
inline constexpr StageFlag wallSmashed{stages::graffiti, "wallSmashed"};
inline constexpr StageFlag clueRevealed{stages::scanner, "clueRevealed"};
// Kept under the bench although the slider close-up sets it, so use this constant rather than
// pairing the name with caseLock.
inline constexpr StageFlag suitcaseUnlocked{stages::bench, "suitcaseUnlocked"};

// Each of these is defined beside the close-ups it registers and is called from addScripts.
void addSuitcase(ScriptRegistry& scripts);
void addGraffiti(ScriptRegistry& scripts);
void addScanner(ScriptRegistry& scripts);

void addScripts(ScriptRegistry& scripts);

} // namespace game::court
