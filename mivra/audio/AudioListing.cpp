/*
 * Finds the game's sound files and derives each one's type and cue from its path alone. The paths
 * come from a directory scan on the simulator and from the JSON listing elsewhere; both go through
 * classify(), and paths that yield no cue are dropped.
 */
#include "mivra/audio/AudioListing.hpp"

#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/utilities/Utilities.hpp"

#include <algorithm>
#include <fmt/core.h>

namespace mivra {

namespace {

using brondel::Utilities;

constexpr std::string_view listingFile = "fileListing.brondelAudio";

// The type whose folder starts earliest in the path wins. For "game/audio/sfx/generic/beep.ogg",
// "/sfx/" is found at 10, the file is "generic/beep.ogg" and the cue "generic-beep".
std::optional<ListedSound> classify(std::string_view path) {
    std::optional<ListedSound> sound;
    std::size_t outermost = std::string_view::npos;
    for (const brondel::SoundType type : brondel::soundTypes) {
        const std::string folder = fmt::format("/{}/", nameOf(type));
        const std::size_t start = path.find(folder);
        // Covers a folder that isn't in the path too, since `npos` is never less than `outermost`.
        if (start >= outermost)
            continue;
        outermost = start;
        const std::string file(path.substr(start + folder.size()));
        std::string cue = file.substr(0, file.find('.'));
        std::ranges::replace(cue, '/', '-');
        // A file without a dot has a cue as long as itself and is no sound; that also clears a
        // match found for a deeper folder.
        sound = cue.size() < file.size() ? std::optional(ListedSound{cue, type, folderOf(type) + file}) : std::nullopt;
    }
    return sound;
}

Value scan(const Utilities& utilities) {
    Value listing = Value::List{};
    for (const std::string& path : utilities.listFileNames("game/audio")) {
        const std::string filename = Utilities::getFilenameFromPath(path);
        if (filename == ".DS_Store")
            continue;
        const auto sound = classify(path);
        listing.append(Value::Map{{"path", path},
                                  {"filename", Utilities::replaceSpecialCharactersInString(filename, "-", "%-")},
                                  {"name", sound ? sound->cue : filename}});
    }
    return listing;
}

} // namespace

std::vector<ListedSound> listSounds(const Context& context) {
    Utilities& utilities = context.Brondel.Utilities;
    // The simulator sees sounds as they come and go. It writes no listing: the build makes the one that ships
    // (cmake/AudioListing.cmake), and the simulator's resource directory is the checkout, where a run leaves nothing.
    const Value listing =
        context.Brondel.Device.isSimulator() ? scan(utilities) : utilities.decodeJsonFile(listingFile);

    std::vector<ListedSound> sounds;
    for (const Value& entry : listing.list())
        if (auto sound = classify(entry["path"].text()))
            sounds.push_back(std::move(*sound));
    return sounds;
}

std::string folderOf(brondel::SoundType type) {
    return fmt::format("game/audio/{}/", nameOf(type));
}

} // namespace mivra
