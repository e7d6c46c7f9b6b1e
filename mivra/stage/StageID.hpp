#pragma once

#include <span>
#include <string>
#include <string_view>

namespace mivra {

inline constexpr std::string_view gameStagesFolder = "game/stages/";
/// What the ID of every stage of the game begins with.
inline constexpr std::string_view gameStagePrefix = "game-stages-";

/// Turns a folder into an ID, or a stage's path into its name.
std::string withDashes(std::string_view path);

/// Whether a list from a configuration file holds the ID, with or without the prefix.
bool listsStage(std::span<const std::string> list, std::string_view stageID);

} // namespace mivra
