#pragma once

#include "platform/display/Paint.hpp"

#include <set>
#include <unordered_map>

namespace platform {

class Files;
class Log;

struct Picture {
    /// As it was asked for.
    Path path;
    /// In content units.
    Size size = {};
    /// Null if the file is missing or is no picture.
    TexturePtr texture = {};
};

/// Finds the file that stands for a picture among its resolution variants, and measures it without decoding it.
class PictureLibrary {
public:
    PictureLibrary(const Files& files, Log& log) : _files(files), _log(log) {}

    /// The variant to look for first: 1 for the plain name, 2 for "@2x", and so on.
    void prefer(int scale);
    std::string preferredSuffix() const;

    std::optional<Path> find(const Path& path) const;
    std::optional<Size> measure(const Path& path) const;
    /// Never null. A picture that cannot be loaded is logged, once.
    std::shared_ptr<const Picture> load(const Path& path);
    void forget(const Path& path);

private:
    std::optional<PixelSize> readSize(const Path& file) const;
    /// The recipe is followed only by the display's renderer, which goes before the library.
    TexturePtr makeTexture(const Path& file, PixelSize size);

    const Files& _files;
    Log& _log;
    int _preferredScale = 1;
    std::unordered_map<std::string, std::shared_ptr<const Picture>> _resources;
    /// The names of pictures that were found missing or damaged, which are not logged again.
    std::set<std::string> _reported;
};

} // namespace platform
