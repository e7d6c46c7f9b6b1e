/*
 * Names the closing stages and declares the calls that bind scripts to them, with `addScripts` as
 * the one entry that runs the four others. ScriptRegistry is only declared ahead, since a
 * reference needs no more.
 */
#pragma once

#include "game/scripts/StageFlag.hpp"

namespace mivra {
class ScriptRegistry;
}

// The stages that follow the last memory, and the two that no play leads to.

namespace game::ending {

namespace stages {
inline constexpr std::string_view hub = "hub";
inline constexpr std::string_view corridor1 = "hub-corridor1";
inline constexpr std::string_view corridor2 = "hub-corridor2";
inline constexpr std::string_view corridor3 = "hub-corridor3";
inline constexpr std::string_view end = "end";
inline constexpr std::string_view credits = "credits";
inline constexpr std::string_view endOfBuild = "endOfBuild";
inline constexpr std::string_view blankRoom = "blankRoom";
inline constexpr std::string_view tiles = "blankRoom-tiles-stage1";
} // namespace stages

// Scoped to the second corridor, so a script on another stage reads it through this constant and
// not by its bare name.
inline constexpr StageFlag stairsUnlocked{stages::corridor2, "stairsUnlocked"};

void addWayUp(mivra::ScriptRegistry& scripts);
void addWaking(mivra::ScriptRegistry& scripts);
void addCredits(mivra::ScriptRegistry& scripts);
void addBlankRoom(mivra::ScriptRegistry& scripts);

void addScripts(mivra::ScriptRegistry& scripts);

} // namespace game::ending
