#pragma once

#include "platform/render/Gl.hpp"
#include "platform/render/Texture.hpp"

#include <map>

namespace platform::render {

/// The textures that have been made on the graphics card, within a budget.
class TextureCache {
public:
    struct Entry {
        /// None if the pixels could not be had.
        GlObject object;
        std::size_t bytes = 0;
        bool isOpaque = false;
        bool hasMipmaps = false;
        std::uint64_t lastUse = 0;

        /// Binds it to a texture unit. Mipmaps not made with the texture are made once it is drawn small enough to need
        /// them.
        void bind(std::size_t unit, bool isShrunk);
    };

    /// What is on the screen is kept even beyond this.
    static constexpr std::size_t budget = 48U << 20U;

    /// An entry stays where it is until `trim`.
    Entry* find(const TexturePtr& texture);
    Entry& insert(const TexturePtr& texture, GlObject object, bool isOpaque, bool hasMipmaps = false);

    /// Drops what nobody can draw again, and then the longest unused until the rest is within the budget.
    void trim(const DrawList& onScreen);
    std::size_t bytesUsed() const;

private:
    std::map<std::weak_ptr<const Texture>, Entry, std::owner_less<>> _entries;
    std::uint64_t _round = 0;
};

} // namespace platform::render
