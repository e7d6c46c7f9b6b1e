/*
 * Resolves a picture's name to the best stored variant, measures that file and wraps it in a
 * texture that decodes it later. load() goes through find(), readSize() and makeTexture() in turn.
 * Resources alone are cached, by the name they were asked for, and the cache holds for one
 * preferred scale. Loading and later decoding share one set of reported names, so a name is logged
 * once whichever of them fails first.
 */
#include "platform/display/PictureLibrary.hpp"

#include "platform/base/Log.hpp"
#include "platform/files/Files.hpp"
#include "platform/render/ImageCodec.hpp"
#include "platform/render/Texture.hpp"

#include <algorithm>
#include <fstream>
#include <utility>

namespace platform {
namespace {

constexpr int largestScale = 4;

std::string suffixOf(int scale) {
    return scale == 1 ? "" : fmt::format("@{}x", scale);
}

// The length without the extension. A dot before the last slash belongs to a directory, so "a.b/c"
// counts whole.
std::size_t stemLength(std::string_view name) {
    const std::size_t last = name.find_last_of("./");
    return last != std::string_view::npos && name[last] == '.' ? last : name.size();
}

int scaleOf(std::string_view name) {
    int scale = largestScale;
    while (!name.substr(0, stemLength(name)).ends_with(suffixOf(scale)))
        --scale;
    return scale;
}

Path variantOf(Path path, int scale) {
    const std::size_t oldSuffix = suffixOf(scaleOf(path.name)).size();
    path.name.replace(stemLength(path.name) - oldSuffix, oldSuffix, suffixOf(scale));
    return path;
}

/// The sharpest variants are stored as WebP, whatever format their name gives, since it holds them in a fraction of
/// the size.
Path storedAsWebp(Path path) {
    path.name.replace(stemLength(path.name), std::string::npos, ".webp");
    return path;
}

Size inContentUnits(PixelSize size, const Path& file) {
    const auto scale = float(scaleOf(file.name));
    return {float(size.width) / scale, float(size.height) / scale};
}

} // namespace

void PictureLibrary::prefer(int scale) {
    // Cached pictures were chosen for the old scale, so they go when it changes.
    if (std::exchange(_preferredScale, scale) != scale)
        _resources.clear();
}

std::string PictureLibrary::preferredSuffix() const {
    return suffixOf(_preferredScale);
}

std::optional<Path> PictureLibrary::find(const Path& path) const {
    const int named = scaleOf(path.name);
    // A suffix in the requested name overrides the preferred scale.
    const int first = named > 1 ? named : _preferredScale;
    // A sharper variant is a better substitute than a coarser one: 2, 3, 4, 1 or 3, 4, 2, 1.
    for (int step = 0; step < largestScale; ++step) {
        // From 3, the steps give 3, 4, then 4 - 2 = 2 and 4 - 3 = 1.
        const int scale = first + step <= largestScale ? first + step : largestScale - step;
        if (Path file = variantOf(path, scale); _files.exists(file))
            return file;
        if (Path webp = storedAsWebp(variantOf(path, scale)); _files.exists(webp))
            return webp;
    }
    return std::nullopt;
}

std::optional<Size> PictureLibrary::measure(const Path& path) const {
    const std::optional<Path> file = find(path);
    const std::optional<PixelSize> size = file ? readSize(*file) : std::nullopt;
    return size ? std::optional(inContentUnits(*size, *file)) : std::nullopt;
}

std::shared_ptr<const Picture> PictureLibrary::load(const Path& path) {
    const bool isResource = path.directory == Directory::Resource;
    // The key leaves out the directory, so a file of the same name elsewhere must not be answered
    // from here.
    if (const auto known = _resources.find(path.name); isResource && known != _resources.end())
        return known->second;

    const std::optional<Path> file = find(path);
    const std::optional<PixelSize> size = file ? readSize(*file) : std::nullopt;
    if (!size) {
        if (_reported.insert(path.name).second)
            _log.warning("The picture {} is {}.", path.name, file ? "damaged" : "missing");
        // The failure is not cached, so a file that turns up later is found by the next load. Only
        // the log message is held back.
        return std::make_shared<const Picture>(Picture{path});
    }
    auto picture =
        std::make_shared<const Picture>(Picture{path, inContentUnits(*size, *file), makeTexture(*file, *size)});
    if (isResource)
        _resources[path.name] = picture;
    return picture;
}

void PictureLibrary::forget(const Path& path) {
    // The same picture may be cached under its plain name and under suffixed ones, so each is
    // erased.
    for (int scale = 1; scale <= largestScale; ++scale)
        _resources.erase(variantOf(path, scale).name);
}

std::optional<PixelSize> PictureLibrary::readSize(const Path& file) const {
    std::ifstream stream(_files.fullPath(file).value_or(""), std::ios::binary);
    return render::readImageSize(stream);
}

TexturePtr PictureLibrary::makeTexture(const Path& file, PixelSize size) {
    // Only a resource is sure to be still there, and the same, by the time it is drawn.
    std::optional<std::string> kept = file.directory == Directory::Resource ? std::nullopt : _files.read(file);
    // The recipe refers to _files, _log and _reported in the library itself, but owns its copies
    // of the path, the size and any bytes kept.
    return render::Texture::make(
        size, [&files = _files, &log = _log, &reported = _reported, file, size, kept = std::move(kept)] {
            std::optional<render::Pixels> pixels = render::decodeImage(kept ? *kept : files.read(file).value_or(""));
            // The texture was promised at the measured size, so pixels of another size count as
            // damage.
            if (pixels && pixels->size == size)
                return std::make_shared<const render::Pixels>(std::move(*pixels));
            if (reported.insert(file.name).second)
                log.warning("The picture {} is damaged.", file.name);
            return std::shared_ptr<const render::Pixels>();
        });
}

} // namespace platform
