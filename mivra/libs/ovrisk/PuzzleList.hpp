#pragma once

#include "mivra/libs/ovrisk/Puzzle.hpp"

namespace platform {
class Files;
}

/// The series of mini-puzzles, and the player's place in it.
namespace ovrisk::PuzzleList {

/// Keeps the reply if it is a list, to be used in place of the packaged one, and calls back in any case.
void download(platform::Engine& engine, const std::string& url, std::function<void()> onFinished);

/// The puzzle to offer, counted from 1; nothing when the record of it is damaged.
std::optional<int> nextIndex(const platform::Files& files);
void markSolved(platform::Files& files, int index);

/// Adds the puzzle that the setup names. Null past the end of the list, and for an entry that makes no fair puzzle.
Puzzle* build(platform::Group& parent, const Puzzle::Setup& setup);

} // namespace ovrisk::PuzzleList
