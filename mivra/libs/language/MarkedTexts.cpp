/*
 * Collects the texts between bars from the string literals of a source. `findMarkedTexts` has a
 * `LiteralReader` turn the whole source into resolved, joined literals and then pairs the bars
 * inside each one. The reader's only state is `_rest`, the view of what is still unread; its
 * methods consume from the front, so they depend on being called in source order.
 */
#include "mivra/libs/language/MarkedTexts.hpp"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>

namespace brondel {
namespace {

void appendUtf8(std::string& text, std::uint32_t codePoint) {
    if (codePoint < 0x80) {
        text += static_cast<char>(codePoint);
        return;
    }
    const int continuations = codePoint < 0x800 ? 1 : codePoint < 0x10000 ? 2 : 3;
    // The cast keeps the low byte of the shifted mask, which has one more leading 1 than there are
    // continuation bytes: 0xff80 >> 1 ends in 0xc0. U+00E9 thus becomes 0xc3 0xa9.
    text += static_cast<char>((0xff80U >> continuations) | (codePoint >> (6 * continuations)));
    for (int i = continuations - 1; i >= 0; --i)
        text += static_cast<char>(0x80U | ((codePoint >> (6 * i)) & 0x3fU));
}

/// Just enough of a lexer to tell string literals from comments, character literals and numbers.
class LiteralReader {
public:
    explicit LiteralReader(std::string_view source) : _rest(source) {}

    std::vector<std::string> readAll() {
        std::vector<std::string> literals;
        bool followsLiteral = false;
        while (skipBlanksAndComments()) {
            const std::string_view word = takeWord();
            const bool isLiteral = take("\"");
            if (isLiteral) {
                // A literal right after another one, with only blanks, comments or a prefix
                // between, extends it. A comma or colon ends the run.
                if (!followsLiteral)
                    literals.emplace_back();
                literals.back() += word.ends_with('R') ? takeRaw() : takeQuoted('"');
            } else if (take("'")) {
                // The text is dropped, but reading it keeps the quote in '"' from opening a
                // string.
                takeQuoted('\'');
            } else if (word.empty()) {
                // Punctuation is neither word nor literal; without this step the loop would never
                // move on.
                skip(1);
            }
            followsLiteral = isLiteral;
        }
        return literals;
    }

private:
    // Clamped, so callers may pass npos or a length past the end to consume all that is left.
    void skip(std::size_t count) { _rest.remove_prefix(std::min(count, _rest.size())); }

    bool take(std::string_view prefix) {
        const bool found = _rest.starts_with(prefix);
        if (found)
            skip(prefix.size());
        return found;
    }

    /// Everything before `end`, which is consumed as well.
    std::string_view takeUntil(std::string_view end) {
        const std::string_view taken = _rest.substr(0, _rest.find(end));
        skip(taken.size() + end.size());
        return taken;
    }

    /// False at the end of the source.
    bool skipBlanksAndComments() {
        while (true) {
            skip(_rest.find_first_not_of(" \t\r\n"));
            if (take("//"))
                takeUntil("\n");
            else if (take("/*"))
                takeUntil("*/");
            else
                return !_rest.empty();
        }
    }

    /// A name, a literal's prefix, or a number with its digit separators.
    std::string_view takeWord() {
        // `front` needs a character, which `skipBlanksAndComments` has just ensured. In a number
        // the apostrophe belongs to the word, so 1'000 does not start a character literal.
        const bool isNumber = std::isdigit(static_cast<unsigned char>(_rest.front())) != 0;
        const auto end = std::ranges::find_if_not(
            _rest, [isNumber](unsigned char c) { return std::isalnum(c) || c == '_' || (isNumber && c == '\''); });
        const std::string_view word(_rest.begin(), end);
        skip(word.size());
        return word;
    }

    std::string takeRaw() {
        // The opening quote is already gone. For R"x(a)x" the delimiter is x, and the text runs up
        // to )x" with no escapes resolved.
        const std::string delimiter(takeUntil("("));
        return std::string(takeUntil(')' + delimiter + '"'));
    }

    std::string takeQuoted(char quote) {
        std::string text;
        while (!_rest.empty()) {
            const char c = _rest.front();
            skip(1);
            // A line break also ends the literal, so an unclosed quote does not swallow the
            // following lines.
            if (c == quote || c == '\n')
                break;
            if (c != '\\')
                text += c;
            else if (!_rest.empty())
                takeEscape(text);
        }
        return text;
    }

    void takeEscape(std::string& text) {
        constexpr std::string_view letters = "abfnrtv";
        constexpr std::string_view controls = "\a\b\f\n\r\t\v";
        const char c = _rest.front();
        // An octal escape has no letter to skip: `c` is already its first digit, so \101 reads 101
        // and gives 'A'.
        if (c >= '0' && c <= '7') {
            text += static_cast<char>(takeNumber(3, 8));
            return;
        }
        skip(1);
        if (c == 'x')
            text += static_cast<char>(takeNumber(8, 16));
        else if (c == 'u')
            appendUtf8(text, takeUtf16());
        else if (c == 'U')
            appendUtf8(text, takeNumber(8, 16));
        else if (const auto at = letters.find(c); at != std::string_view::npos)
            text += controls[at];
        else if (c != '\n')
            text += c;
    }

    /// JSON writes a character beyond the first plane as two escapes.
    std::uint32_t takeUtf16() {
        const std::uint32_t first = takeNumber(4, 16);
        if ((first & 0xfc00U) != 0xd800U || !take("\\u"))
            return first;
        return 0x10000U + ((first & 0x3ffU) << 10) + (takeNumber(4, 16) & 0x3ffU);
    }

    // Stops early at the first character that is no digit of the base, and gives 0 when there is
    // none. Eight hex digits just fit the 32 bits.
    std::uint32_t takeNumber(std::size_t maxDigits, int base) {
        const std::string_view digits = _rest.substr(0, maxDigits);
        std::uint32_t number = 0;
        const char* end = std::from_chars(digits.data(), digits.data() + digits.size(), number, base).ptr;
        skip(static_cast<std::size_t>(end - digits.data()));
        return number;
    }

    // Points into the caller's source, which has to outlive the reader.
    std::string_view _rest;
};

} // namespace

std::vector<std::string> findMarkedTexts(std::string_view source) {
    std::vector<std::string> texts;
    for (const std::string& literal : LiteralReader(source).readAll()) {
        // Bars pair up from the left within one literal: "|Yes| or |No|" gives Yes and No, "||"
        // gives an empty text, and a last bar without a partner is ignored.
        for (auto open = literal.find(textMarker); open != std::string::npos;) {
            const auto close = literal.find(textMarker, open + 1);
            if (close == std::string::npos)
                break;
            texts.push_back(literal.substr(open + 1, close - open - 1));
            open = literal.find(textMarker, close + 1);
        }
    }
    return texts;
}

} // namespace brondel
