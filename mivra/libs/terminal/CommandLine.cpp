#include "mivra/libs/terminal/CommandLine.hpp"

#include "mivra/libs/utilities/Utilities.hpp"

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

} // namespace

CommandLine::CommandLine(std::string_view line) {
    for (const std::string& word : Utilities::splitString(line, Utilities::whitespace)) {
        if (unclosed) {
            *unclosed += ' ' + word;
            if (closes(word, unclosed->front())) {
                words.push_back(unquoted(*unclosed));
                unclosed.reset();
            }
        } else if (isQuote(word.front()) && !isQuote(word.back())) {
            unclosed = word;
        } else {
            words.push_back(unquoted(word));
        }
    }
}

} // namespace brondel
