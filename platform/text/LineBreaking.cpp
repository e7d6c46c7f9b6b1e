/*
 * Wraps text greedily: it is cut into paragraphs at newlines, and each paragraph into the longest
 * runs of words that `fits` accepts, or of characters where even the first word is too wide.
 * Widths are the caller's affair; this code hands over candidate strings and reads the answer.
 */
#include "platform/text/LineBreaking.hpp"

#include <algorithm>

namespace platform::text {
namespace {

using Fits = std::function<bool(const std::string&)>;

/// The end of the word at or after `position`. A hyphen ends a word and stays with it.
std::size_t afterWord(std::string_view text, std::size_t position) {
    // In "well-known fact", position 0 gives 5, just past the hyphen, and 5 gives 10, before the
    // space.
    const std::size_t start = std::min(text.find_first_not_of(" -", position), text.size());
    const std::size_t end = std::min(text.find_first_of(" -", start), text.size());
    return end < text.size() && text[end] == '-' ? end + 1 : end;
}

std::size_t afterCharacter(std::string_view text, std::size_t position) {
    // UTF-8 continuation bytes have the form 10xxxxxx; stepping over them keeps a character whole.
    const auto isContinuation = [](char byte) { return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U; };
    do
        ++position;
    while (position < text.size() && isContinuation(text[position]));
    return position;
}

/// How many bytes fit when the text is taken one `step` at a time.
std::size_t longestFit(std::string_view text, const Fits& fits, std::size_t (*step)(std::string_view, std::size_t)) {
    std::size_t length = 0;
    while (length < text.size() && fits(std::string(text.substr(0, step(text, length)))))
        length = step(text, length);
    return length;
}

void wrapParagraph(std::string_view rest, const Fits& fits, std::vector<std::string>& lines) {
    if (rest.empty() || fits(std::string(rest))) {
        lines.emplace_back(rest);
        return;
    }
    while (!rest.empty()) {
        std::size_t length = longestFit(rest, fits, afterWord);
        // At least one character is taken even if it does not fit; with a length of 0 the loop
        // would not end.
        if (length == 0)
            length = std::max(longestFit(rest, fits, afterCharacter), afterCharacter(rest, 0));
        lines.emplace_back(rest.substr(0, length));
        rest.remove_prefix(std::min(rest.find_first_not_of(' ', length), rest.size()));
    }
}

} // namespace

std::vector<std::string> breakLines(std::string_view text, const Fits& fits) {
    std::vector<std::string> lines;
    // With `<=`, empty text still gives one line, and "a\n" gives two, the last one empty.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view paragraph = text.substr(start, end - start);
        if (paragraph.ends_with('\r'))
            paragraph.remove_suffix(1);
        wrapParagraph(paragraph, fits, lines);
        start = end + 1;
    }
    return lines;
}

} // namespace platform::text
