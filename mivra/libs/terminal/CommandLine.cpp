#include "mivra/libs/terminal/CommandLine.hpp"

#include "mivra/libs/utilities/Utilities.hpp"

#include <algorithm>

namespace brondel {
namespace {

bool isQuote(char c) {
    return c == '"' || c == '\'';
}

/// An odd number of backslashes before the quote escapes it.
bool closes(std::string_view word, char quote) {
    if (!word.ends_with(quote))
        return false;
    word.remove_suffix(1);
    const std::size_t backslashes = word.size() - (word.find_last_not_of('\\') + 1);
    return backslashes % 2 == 0;
}

std::string unquoted(std::string_view word) {
    if (isQuote(word.front()))
        word.remove_prefix(1);
    if (!word.empty() && isQuote(word.back()))
        word.remove_suffix(1);
    return std::string(word);
}

/// A lone quote opens an argument when a later word closes it, as in ' a b '; else it stands for the empty text.
bool opens(const std::vector<std::string>& words, std::size_t index) {
    const std::string& word = words[index];
    if (!isQuote(word.front()))
        return false;
    if (word.size() > 1)
        return !isQuote(word.back());
    return std::any_of(words.begin() + std::ptrdiff_t(index) + 1, words.end(),
                       [&](const std::string& later) { return closes(later, word.front()); });
}

} // namespace

CommandLine::CommandLine(std::string_view line) {
    const std::vector<std::string> split = Utilities::splitString(line, Utilities::whitespace);
    for (std::size_t index = 0; index < split.size(); ++index) {
        const std::string& word = split[index];
        if (unclosed) {
            *unclosed += ' ' + word;
            if (closes(word, unclosed->front())) {
                words.push_back(unquoted(*unclosed));
                unclosed.reset();
            }
        } else if (opens(split, index)) {
            unclosed = word;
        } else {
            words.push_back(unquoted(word));
        }
    }
}

} // namespace brondel
