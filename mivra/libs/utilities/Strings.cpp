/*
 * Text helpers that keep no state: they take a text and return a new value. Counting words and
 * taking paths and file names apart all rest on `splitString`, whose habit of dropping empty parts
 * therefore shapes their results. Character classes and case come mostly from the C library and
 * work byte by byte, so a multi-byte character is not treated as one letter.
 */
#include "mivra/libs/utilities/Utilities.hpp"

#include <cctype>
#include <charconv>
#include <cmath>

namespace brondel {
namespace {

std::string partAt(const std::vector<std::string>& parts, std::size_t index) {
    // Lets callers ask for a part that may not exist, as with the extension of a name without a
    // dot.
    return index < parts.size() ? parts[index] : std::string();
}

} // namespace

int Utilities::countWords(std::string_view text) {
    return static_cast<int>(splitString(text, whitespace).size());
}

std::string Utilities::removeWhitespace(std::string text) {
    // The parameter is an `unsigned char` because the `<cctype>` functions are undefined for
    // negative values, which a plain `char` may hold.
    std::erase_if(text, [](unsigned char c) { return std::isspace(c); });
    return text;
}

std::string Utilities::trimWhitespace(std::string_view text) {
    const auto first = text.find_first_not_of(whitespace);
    if (first == std::string_view::npos)
        return {};
    // In "  ab c " the first kept index is 2 and the last is 5, so 5 - 2 + 1 = 4 characters
    // remain.
    return std::string(text.substr(first, text.find_last_not_of(whitespace) - first + 1));
}

std::vector<std::string> Utilities::splitString(std::string_view text, std::string_view separators) {
    std::vector<std::string> parts;
    for (auto begin = text.find_first_not_of(separators); begin != std::string_view::npos;) {
        const auto end = text.find_first_of(separators, begin);
        // For the last part `end` is `npos`; `substr` cuts the oversized length down to the end of
        // the text, and the next search from `npos` finds nothing, which ends the loop. "a::b"
        // split at ":" gives "a" and "b".
        parts.emplace_back(text.substr(begin, end - begin));
        begin = text.find_first_not_of(separators, end);
    }
    return parts;
}

std::string Utilities::capitaliseFirstLetter(std::string text) {
    if (!text.empty())
        text.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(text.front())));
    return text;
}

std::string Utilities::decapitaliseFirstLetter(std::string text) {
    if (!text.empty())
        text.front() = static_cast<char>(std::tolower(static_cast<unsigned char>(text.front())));
    return text;
}

std::string Utilities::toLower(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

std::string Utilities::toUpper(std::string text) {
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return text;
}

std::string Utilities::splitCamelCase(std::string_view text) {
    std::string split;
    for (const char c : text) {
        if (c >= 'A' && c <= 'Z')
            split += ' ';
        split += c;
    }
    return capitaliseFirstLetter(std::move(split));
}

std::string Utilities::toCamelCase(std::string text) {
    // White space goes first, so that the first character is a letter to lower: " Foo Bar" becomes
    // "fooBar".
    return decapitaliseFirstLetter(removeWhitespace(std::move(text)));
}

std::string Utilities::removeSpecialChars(std::string text) {
    std::erase_if(text, [](unsigned char c) { return std::ispunct(c) || std::iscntrl(c) || std::isspace(c); });
    return text;
}

std::string Utilities::replaceSpecialCharactersInString(std::string text, std::string_view find,
                                                        std::string_view replacement) {
    // An empty text is found at every position, so the loop below would never end.
    if (find.empty())
        return text;
    // The search goes on behind the inserted text, so replacing "a" by "aa" does not match its own
    // output.
    for (auto at = text.find(find); at != std::string::npos; at = text.find(find, at + replacement.size()))
        text.replace(at, find.size(), replacement);
    return text;
}

bool Utilities::isAlphaNumeric(std::string_view text) {
    // An empty text passes, as there is no character to fail the test.
    return std::ranges::all_of(text, [](unsigned char c) { return std::isalnum(c); });
}

std::optional<double> Utilities::toNumber(std::string_view text) {
    const std::string numeral = trimWhitespace(text);
    const char* end = numeral.data() + numeral.size();
    double number = 0;
    const auto read = std::from_chars(numeral.data(), end, number);
    // The end pointer must be reached, so "12px" is refused. `from_chars` also reads "inf" and
    // "nan", which the last test turns away.
    if (read.ec != std::errc() || read.ptr != end || !std::isfinite(number))
        return std::nullopt;
    return number;
}

std::string Utilities::getFilenameFromPath(std::string_view path) {
    // A trailing slash makes no difference: "a/b/" gives "b".
    const auto parts = splitString(path, "/");
    return parts.empty() ? std::string() : parts.back();
}

std::string Utilities::removeFilenameFromPath(std::string_view path) {
    return partAt(splitString(path, "/"), 0);
}

std::string Utilities::getExtensionFromFilename(std::string_view name) {
    // A leading dot leaves no empty part, so ".ogg" counts as a name without an extension.
    return partAt(splitString(name, "."), 1);
}

std::string Utilities::getFileFromFilename(std::string_view name) {
    return partAt(splitString(name, "."), 0);
}

} // namespace brondel
