#pragma once

#include "mivra/Context.hpp"
#include "mivra/libs/audio/SoundType.hpp"

namespace mivra {

/// A sound file, and the cue that its place makes it.
struct ListedSound {
    std::string cue;
    brondel::SoundType type;
    std::string filename;
};

/// The game's sound files, from the listing that the build makes. The simulator looks for itself, and writes the
/// listing anew.
std::vector<ListedSound> listSounds(const Context& context);

/// "game/audio/sfx/" and so on.
std::string folderOf(brondel::SoundType type);

} // namespace mivra
