#pragma once

#include "game/scripts/CloseUp.hpp"
#include "game/scripts/Locations.hpp"
#include "game/stages/stage3/KeyBox.hpp"

namespace game::alley {

namespace stages {
inline constexpr std::string_view main = "stage3-alley";
inline constexpr std::string_view neonSign = "stage3-alley-neonSign";
inline constexpr std::string_view bottle = "stage3-alley-bottle";
inline constexpr std::string_view scales = "stage3-alley-scales";
inline constexpr std::string_view cube = "stage3-alley-scales-cube";
inline constexpr std::string_view keyBox = "stage3-alley-blueKeyBox";
inline constexpr std::string_view openKeyBox = "stage3-alley-blueKeyBox-open";
inline constexpr std::string_view pipes = "stage3-alley-pipes";
inline constexpr std::string_view shutters = "stage3-alley-shutters";
inline constexpr std::string_view signs = "stage3-alley-signs";
} // namespace stages

inline constexpr StageFlag mainDoorUnlocked = doorFlagOf(stages::main);
inline constexpr StageFlag placedPipes{stages::main, "placedPipes"};
inline constexpr StageFlag currentShape{stages::scales, "currentShape"};
inline constexpr StageFlag ballDropped{stages::pipes, "ballDropped"};
/// From the centre of the screen, so that it survives a change of the window's shape.
inline constexpr StageFlag ballDroppedX{stages::pipes, "ballDroppedX"};
inline constexpr StageFlag pipesSolved{stages::pipes, "pipesSolved"};
inline constexpr StageFlag shutterPosition{stages::shutters, "shutter{}Position"};
inline constexpr StageFlag shuttersUnlocked{stages::shutters, "shuttersUnlocked"};
inline constexpr StageFlag shuttersSolved{stages::shutters, "hatchUnlocked"};
inline constexpr StageFlag signsSolved{stages::signs, "signsSolved"};
/// Whoever opens the sign cabinet leaves it open.
inline constexpr StageFlag cabinetOpened{stages::signs, "cabinetOpened"};

inline const Script::IDs signItems{"signApple", "signBird",  "signFish", "signHand",
                                   "signClock", "signNoose", "signPen",  "signTree"};

inline constexpr int shutterSteps = 5;

inline int shutterStep(const Script& script, int shutter) {
    return std::clamp(script.get(shutterPosition(shutter)).integer(1), 1, shutterSteps);
}

/// What `placedPipes` holds under the name of a level.
inline Value pipePlacement(const Value& piece, const Value& slot) {
    return Value::Map{{"piece", piece}, {"slot", slot}};
}

inline std::string_view keyBoxStage(const Script& script) {
    return script.isSet(blueKeyBoxUnlocked) ? stages::openKeyBox : stages::keyBox;
}

/// Shows what a view sees of the puzzles of other places in the yard, as they are now: the loose signs until they are
/// taken, the ball run's hatches and the stones in them, the shop's lamp, hatch and key, the sign cabinet and the blue
/// key box.
void showInSight(const Script& script);
/// Shows the sign cabinet as a view of another place sees it: shut until it is first opened, and then with the sign
/// that tops each hook, and once solved its open hatch and the small key until it is taken.
void showCabinet(const Script& script);
/// Shows the ball run from afar: the pipes where they are laid, the ball under them, and the green lamps once it ran
/// true. Its own close-up has pieces of its own.
void showBallRunFromAfar(const Script& script);

void addNeonSign(ScriptRegistry& scripts);
void addScales(ScriptRegistry& scripts);
void addBallRun(ScriptRegistry& scripts);
void addShutters(ScriptRegistry& scripts);
void addKeyBox(ScriptRegistry& scripts);
void addCabinet(ScriptRegistry& scripts);

void addScripts(ScriptRegistry& scripts);

} // namespace game::alley
