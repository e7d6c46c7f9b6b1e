#pragma once

#include "mivra/Context.hpp"

namespace mivra {

/// The sizes of pictures by path, kept between runs so that building a stage need not measure them.
class TextureSizeCache : Context {
public:
    explicit TextureSizeCache(const Context& context);

    std::optional<Size> find(std::string_view key) const;
    /// The first size stays.
    void remember(std::string_view key, Size size);
    /// Only when there is something new.
    void save();
    /// Removes the player's copy of the file; what is in memory stays.
    void removeFile();

private:
    Value _sizes;
    bool _isSaved = true;
};

} // namespace mivra
