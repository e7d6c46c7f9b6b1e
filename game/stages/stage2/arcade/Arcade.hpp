#pragma once

#include "game/scripts/CloseUp.hpp"
#include "game/scripts/Locations.hpp"
#include "game/stages/stage2/cinema/Cinema.hpp"

namespace game::arcade {

namespace stages {
inline constexpr std::string_view main = "stage2-arcade";
inline constexpr std::string_view till = "stage2-arcade-till";
inline constexpr std::string_view openTill = "stage2-arcade-till-open-open";
inline constexpr std::string_view changeMachine = "stage2-arcade-changeMachine";
inline constexpr std::string_view demo = "stage2-arcade-machinesLeft";
inline constexpr std::string_view pendrow = "stage2-arcade-machinesRight";
inline constexpr std::string_view hatch = "stage2-arcade-machinesRight-hatch";
inline constexpr std::string_view greenSign = "stage2-arcade-greenSign";
} // namespace stages

inline constexpr StageFlag mainDoorUnlocked = doorFlagOf(stages::main);
inline constexpr StageFlag tillUnlocked{stages::till, "tillUnlocked"};
inline constexpr StageFlag coinsReleased{stages::changeMachine, "coinsReleased"};
inline constexpr StageFlag pendrowUnlocked{stages::pendrow, "pendrowUnlocked"};

/// Whether the change machine has given its coins and they have not gone to the cinema. Each prop that shows them
/// in the tray gives them out, and so is gone once they are picked up.
inline bool areCoinsInTray(const Script& script) {
    return script.isSet(coinsReleased) && !script.isSet(cinema::gumPlaced);
}

/// The board that wins at Pendrow, from the top row down. The machines on the left flash it a row at a time.
inline constexpr std::array<std::string_view, 5> winningRows{"X--X", "-X-X", "X-X-", "XXXX", "-XX-"};

void addTill(ScriptRegistry& scripts);
void addChangeMachine(ScriptRegistry& scripts);
void addDemo(ScriptRegistry& scripts);
void addPendrow(ScriptRegistry& scripts);

void addScripts(ScriptRegistry& scripts);

} // namespace game::arcade
