/*
 * Converts between stage paths and IDs and looks IDs up in lists.
 */
#include "mivra/stage/StageID.hpp"

#include <algorithm>

namespace mivra {

std::string withDashes(std::string_view path) {
    std::string id(path);
    std::ranges::replace_if(
        id, [](char c) { return c == '/' || c == '\\'; }, '-');
    return id;
}

bool listsStage(std::span<const std::string> list, std::string_view stageID) {
    // Without the prefix the ID stays whole; `game-stages-attic` also matches the entry `attic`.
    const std::string_view shortID = stageID.substr(stageID.starts_with(gameStagePrefix) ? gameStagePrefix.size() : 0);
    return std::ranges::any_of(list, [&](const std::string& entry) { return entry == stageID || entry == shortID; });
}

} // namespace mivra
