#pragma once

#include <map>
#include <memory>
#include <string>

namespace platform {
class Files;
class Log;
} // namespace platform

namespace platform::text {

class Typeface;

/// Opens each font among the resources once.
class FontLibrary {
public:
    FontLibrary(const Files& files, Log& log) : _files(files), _log(log) {}

    /// Stands in for a font that is not named, missing or damaged.
    std::string systemFont = "game/fonts/Lato-Regular.ttf";

    /// Null only if the system font fails too.
    std::shared_ptr<Typeface> find(const std::string& font);

private:
    std::shared_ptr<Typeface> open(const std::string& font);

    const Files& _files;
    Log& _log;
    std::map<std::string, std::shared_ptr<Typeface>> _typefaces;
};

} // namespace platform::text
