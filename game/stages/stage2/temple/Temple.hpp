/*
 * The names shared by the temple's scripts: its stages, the flags that pass progress between them,
 * and the functions that register them. A flag is stored under the stage that its first argument
 * names, and any script may read it through the constant. The cinema does so with pipeFilled, to
 * tell that its bucket has been used.
 */
#pragma once

#include "game/scripts/CloseUp.hpp"
#include "game/scripts/Locations.hpp"

namespace game::temple {

namespace stages {
inline constexpr std::string_view main = "stage2-temple";
// The chest has three stages in turn: the closed padlock, the open one, and the open chest.
inline constexpr std::string_view padlock = "stage2-temple-chest-padlock";
inline constexpr std::string_view openPadlock = "stage2-temple-chest-padlock-open";
inline constexpr std::string_view openChest = "stage2-temple-chest-open";
inline constexpr std::string_view souvenirs = "stage2-temple-souvenirs";
inline constexpr std::string_view dragons = "stage2-temple-dragons";
inline constexpr std::string_view gong = "stage2-temple-gong";
// One pillar with two stages; the hall picks between them by pipeFilled.
inline constexpr std::string_view dryPipe = "stage2-temple-pillar-keyLow";
inline constexpr std::string_view filledPipe = "stage2-temple-pillar-keyHigh";
inline constexpr std::string_view photo = "stage2-temple-photo";
} // namespace stages

inline constexpr StageFlag mainDoorUnlocked = doorFlagOf(stages::main);
inline constexpr StageFlag chestUnlocked{stages::padlock, "chestUnlocked"};
/// The colour of the coin in the souvenir machine's tray.
inline constexpr StageFlag currentCoin{stages::souvenirs, "currentCoin"};
// Read by the hall too, for the open hatch and the mallet.
inline constexpr StageFlag dragonsUnlocked{stages::dragons, "dragonsUnlocked"};
/// Where dragon N's arrow points: the name of a state, "1" to "5".
inline constexpr StageFlag arrowState{stages::dragons, "arrow{}State"};
inline constexpr StageFlag gongUnlocked{stages::gong, "gongUnlocked"};
inline constexpr StageFlag pipeFilled{stages::dryPipe, "pipeFilled"};

void addChest(ScriptRegistry& scripts);
void addSouvenirMachine(ScriptRegistry& scripts);
void addDragons(ScriptRegistry& scripts);
void addGong(ScriptRegistry& scripts);
void addPipe(ScriptRegistry& scripts);

// Adds the hall and the photo, and calls the five functions above.
void addScripts(ScriptRegistry& scripts);

} // namespace game::temple
