#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brondel {

/// A typed line cut into words. Words between single or double quotes count as one and lose the quotes.
struct CommandLine {
    explicit CommandLine(std::string_view line);

    std::vector<std::string> words;
    std::optional<std::string> unclosed; ///< A quoted argument that the line ended in; it is not among the words.
};

} // namespace brondel
