/*
 * Holds what the hotel's close-ups share: stage names, progress flags and the lift code. Each
 * puzzle sets its flag, and the lobby and neighbouring close-ups read it when they are built, so
 * one solution shows in several views. The blinking detector and the lift buttons both take their
 * order from liftCode; LiftButtons passes its five entries by index, so a change of length has to
 * be made there too.
 */
#pragma once

#include "game/scripts/CloseUp.hpp"
#include "game/scripts/Locations.hpp"

namespace game::hotel {

namespace stages {
inline constexpr std::string_view main = "stage4-hotel";
inline constexpr std::string_view crate = "stage4-hotel-crate";
inline constexpr std::string_view evacuationSign = "stage4-hotel-evacuationSign";
inline constexpr std::string_view lift = "stage4-hotel-lift";
inline constexpr std::string_view liftButtons = "stage4-hotel-lift-buttons";
inline constexpr std::string_view keySwitch = "stage4-hotel-lift-key";
inline constexpr std::string_view cart = "stage4-hotel-luggageCart";
inline constexpr std::string_view openBox = "stage4-hotel-luggageCart-open";
inline constexpr std::string_view note = "stage4-hotel-luggageCart-open-note";
inline constexpr std::string_view routeLock = "stage4-hotel-luggageCart-puzzle";
inline constexpr std::string_view smokeDetector = "stage4-hotel-smokeDetector";
inline constexpr std::string_view trolley = "stage4-hotel-trolley";
inline constexpr std::string_view keypad = "stage4-hotel-trolley-keypad";
} // namespace stages

inline constexpr StageFlag mainDoorUnlocked = doorFlagOf(stages::main);
// Belongs to the lobby, not to the crate's close-up, because the crowbar is used on the crate from
// there.
inline constexpr StageFlag crateOpened{stages::main, "crateOpened"};
inline constexpr StageFlag hatchUnlocked{stages::lift, "hatchUnlocked"};
// Set from two places, the switch's own close-up and the lift's, so both must leave the same
// result behind.
inline constexpr StageFlag keyPlaced{stages::keySwitch, "keyPlaced"};
inline constexpr StageFlag boxUnlocked{stages::routeLock, "boxUnlocked"};
inline constexpr StageFlag safeUnlocked{stages::keypad, "safeUnlocked"};

/// What the smoke detector blinks, and the lift's buttons listen for.
inline constexpr std::array<std::string_view, 5> liftCode{"bottom", "top", "bottom", "bottom", "top"};

/// Blinks the code on the smoke detector, which three stages have in view, for as long as the stage lasts.
void blinkSmokeDetector(mivra::Stage& stage);

// Each of these registers the close-ups of one part of the hotel and is called from addScripts.
void addCrate(ScriptRegistry& scripts);
void addLift(ScriptRegistry& scripts);
void addLiftButtons(ScriptRegistry& scripts);
void addKeySwitch(ScriptRegistry& scripts);
void addCart(ScriptRegistry& scripts);
void addRouteLock(ScriptRegistry& scripts);
void addSmokeDetector(ScriptRegistry& scripts);
void addTrolley(ScriptRegistry& scripts);

void addScripts(ScriptRegistry& scripts);

} // namespace game::hotel
