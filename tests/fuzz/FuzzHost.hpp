#pragma once

#include "mivra/libs/Foundation.hpp"
#include "platform/Engine.hpp"
#include "platform/files/Path.hpp"

#include <cstdint>
#include <string_view>

/// What every fuzzer shares: the real engine, off screen on a virtual clock, with the foundation library over a
/// scratch disk that goes when the run ends. A reader's fault aborts the run, as a crash or a thrown error.
namespace fuzz {

struct Host {
    platform::Engine& engine;
    brondel::Foundation& Brondel;
    /// The scratch folder, which holds the documents, the temporary files and the resources laid over the shipped.
    std::string disk;

    /// Made at the first call.
    static Host& get();
    /// Each input starts from empty documents and temporary files, and the resources as shipped.
    void clearDisk();
    /// A fresh disk that holds only this file.
    static Host& startWith(const platform::Path& file, std::string_view bytes);
};

inline std::string_view bytesOf(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

} // namespace fuzz
