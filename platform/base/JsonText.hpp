#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What the text of a JSON document tells that a `Value` does not keep.
namespace platform {

struct JsonError {
    /// In bytes, counted from 1.
    std::size_t position = 1;
    std::string message;
};

/// Why a text is not a JSON object.
JsonError whyNotJsonObject(std::string_view json);

/// The keys of one member of a JSON object, in the order in which they are written.
std::vector<std::string> keysAsWritten(std::string_view json, std::string_view member);

} // namespace platform
