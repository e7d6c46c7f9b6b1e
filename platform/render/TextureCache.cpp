/*
 * Keeps finished textures in a map keyed by weak references, so an entry does not keep its recipe
 * alive. Lookups and insertions stamp entries with the current round; `trim` drops entries whose
 * recipe is gone, evicts by oldest stamp while over budget, and then starts the next round.
 */
#include "platform/render/TextureCache.hpp"

#include <algorithm>
#include <utility>

namespace platform::render {

void TextureCache::Entry::bind(std::size_t unit, bool isShrunk) {
    glActiveTexture(GL_TEXTURE0 + GLenum(unit));
    glBindTexture(GL_TEXTURE_2D, object.name());
    if (isShrunk && !std::exchange(hasMipmaps, true)) {
        glGenerateMipmap(GL_TEXTURE_2D);
        // The smaller levels add a quarter, a sixteenth and so on, about a third in all: 3000
        // bytes become 4000.
        bytes += bytes / 3;
    }
    if (hasMipmaps)
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, isShrunk ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
}

TextureCache::Entry* TextureCache::find(const TexturePtr& texture) {
    const auto found = _entries.find(texture);
    if (found == _entries.end())
        return nullptr;
    found->second.lastUse = _round;
    return &found->second;
}

TextureCache::Entry& TextureCache::insert(const TexturePtr& texture, GlObject object, bool isOpaque, bool hasMipmaps) {
    // A failed texture is remembered too, at no cost to the budget.
    std::size_t bytes = object ? areaOf(texture->size) * sizeof(Rgba) : 0;
    if (hasMipmaps)
        bytes += bytes / 3;
    return _entries[texture] = {.object = std::move(object),
                                .bytes = bytes,
                                .isOpaque = isOpaque,
                                .hasMipmaps = hasMipmaps,
                                .lastUse = _round};
}

void TextureCache::trim(const DrawList& onScreen) {
    std::erase_if(_entries, [](const auto& entry) { return entry.first.expired(); });
    if (std::size_t used = bytesUsed(); used > budget) {
        // Called only for its stamp, which shields what is on screen from the loop below.
        for (const DrawCommand& command : onScreen)
            find(command.fill.texture);
        while (used > budget) {
            const auto oldest =
                std::ranges::min_element(_entries, {}, [](const auto& entry) { return entry.second.lastUse; });
            // If even the oldest was used this round, so was the rest, and the cache stays over
            // budget.
            if (oldest->second.lastUse == _round)
                break;
            used -= oldest->second.bytes;
            _entries.erase(oldest);
        }
    }
    ++_round;
}

std::size_t TextureCache::bytesUsed() const {
    std::size_t bytes = 0;
    for (const auto& [texture, entry] : _entries)
        bytes += entry.bytes;
    return bytes;
}

} // namespace platform::render
