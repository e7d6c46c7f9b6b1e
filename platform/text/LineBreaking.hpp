#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::text {

/// Splits UTF-8 text at its line ends and wherever a line would no longer fit: between words where it can, else
/// between characters. Gives at least one line.
std::vector<std::string> breakLines(std::string_view text, const std::function<bool(const std::string&)>& fits);

} // namespace platform::text
