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

TextureSizeCache::TextureSizeCache(const Context& context)
    : Context(context), _sizes(Brondel.Utilities.decodeJsonFile(fileName)) {
    if (!_sizes)
        _sizes = Brondel.Utilities.decodeJsonFile(fileName, Directory::Documents);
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

void TextureSizeCache::save() {
    const bool isSimulator = Brondel.Device.isSimulator();
    if (std::exchange(_isSaved, true) || (Brondel.Device.isNintendoSwitch() && !isSimulator))
        return;
    Brondel.Utilities.jsonEncodeFile(_sizes, fileName, isSimulator ? Directory::Resource : Directory::Documents);
}

void TextureSizeCache::removeFile() {
    engine.files.remove(platform::Path::document(fileName));
    _isSaved = _sizes.size() == 0;
}

} // namespace mivra
