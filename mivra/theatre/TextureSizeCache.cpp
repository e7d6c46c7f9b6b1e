#include "mivra/theatre/TextureSizeCache.hpp"

#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/utilities/Utilities.hpp"
#include "platform/files/Files.hpp"

namespace mivra {

namespace {

using platform::Directory;

constexpr std::string_view fileName = "textures.pellamCache";

} // namespace

// The player's copy, and over it a copy that came with the game, whose pictures may have changed since. Both are read:
// with the shipped copy alone, what the player's had learnt would be written after every stage and never read again.
TextureSizeCache::TextureSizeCache(const Context& context) : Context(context), _sizes(Value::Map{}) {
    for (const Directory directory : {Directory::Documents, Directory::Resource}) {
        const Value copy = Brondel.Utilities.decodeJsonFile(fileName, directory);
        for (const auto& [key, size] : copy.map())
            _sizes.set(key, size);
    }
}

std::optional<Size> TextureSizeCache::find(std::string_view key) const {
    const Size size{_sizes[key]["width"].real(), _sizes[key]["height"].real()};
    return size.width > 0 && size.height > 0 ? std::optional(size) : std::nullopt;
}

void TextureSizeCache::remember(std::string_view key, Size size) {
    if (find(key))
        return;
    _sizes.set(key, Value::Map{{"width", size.width}, {"height", size.height}});
    _isSaved = false;
}

// With the player's data, in the simulator too: its resource directory is the checkout, where a run must leave nothing,
// and which is not what ships. On the console's own hardware nothing is written.
void TextureSizeCache::save() {
    if (std::exchange(_isSaved, true) || (Brondel.Device.isNintendoSwitch() && !Brondel.Device.isSimulator()))
        return;
    Brondel.Utilities.jsonEncodeFile(_sizes, fileName, Directory::Documents);
}

void TextureSizeCache::removeFile() {
    engine.files.remove(platform::Path::document(fileName));
    _isSaved = _sizes.size() == 0;
}

} // namespace mivra
