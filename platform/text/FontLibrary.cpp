/*
 * Looks up typefaces by name and keeps the outcome of the first try, a failure included, so that a
 * font that did not open is neither read nor logged again.
 */
#include "platform/text/FontLibrary.hpp"

#include "platform/base/Log.hpp"
#include "platform/files/Files.hpp"
#include "platform/text/Typeface.hpp"

namespace platform::text {

std::shared_ptr<Typeface> FontLibrary::find(const std::string& font) {
    std::shared_ptr<Typeface> typeface = font.empty() ? nullptr : open(font);
    // The fallback takes the same cached path, and so warns once at most for each name.
    return typeface ? typeface : open(systemFont);
}

std::shared_ptr<Typeface> FontLibrary::open(const std::string& font) {
    const auto [entry, isNew] = _typefaces.try_emplace(font);
    if (isNew) {
        if (const std::optional<std::string> file = _files.fullPath(font))
            entry->second = Typeface::open(*file);
        if (!entry->second)
            _log.warning("The font {} is missing or damaged.", font);
    }
    return entry->second;
}

} // namespace platform::text
