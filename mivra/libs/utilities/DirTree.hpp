#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brondel {

/// Walks everything below a folder anywhere on the disk: depth first, by name, a folder before its contents.
class DirTree {
public:
    struct Entry {
        std::string path;
        bool isDirectory = false;
        std::uintmax_t size = 0;
    };

    /// Throws `std::invalid_argument` for an empty path.
    explicit DirTree(std::string_view fullPath);

    /// Nothing once the walk is over.
    std::optional<Entry> next();

private:
    void enter(const std::string& folder);

    std::vector<std::string> _pending;
};

} // namespace brondel
