#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace brondel {

/// The character on both sides of a text that is to be translated.
inline constexpr char textMarker = '|';

/// Every marked text of a C++ or JSON source, in order and without its markers.
///
/// Only string literals are searched, as the running program would see them: escapes are resolved and adjacent
/// literals are joined. Bars in code and in comments mark nothing.
std::vector<std::string> findMarkedTexts(std::string_view source);

} // namespace brondel
