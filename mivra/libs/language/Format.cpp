/*
 * Fills printf-style patterns with a list of values. The pattern is walked from one "%" to the
 * next; what follows each is parsed into a conversion, which builds an fmt format string at run
 * time and applies it to the next argument. Text markers are taken out at the very end, so those
 * that came in with arguments go too.
 */
#include "mivra/libs/language/Language.hpp"

#include "mivra/libs/language/MarkedTexts.hpp"
#include "mivra/libs/utilities/Utilities.hpp"

#include <fmt/core.h>

namespace brondel {
namespace {

/// What follows a "%": flags, a width and a precision of up to two digits each, and a letter.
struct Conversion {
    std::string_view flags;
    std::string_view width;
    std::string_view precision;
    char letter = 0;
    std::size_t length = 0;

    // Takes the parts in their fixed order while length counts the characters used: "-8.2f" gives
    // flags "-", width "8", precision "2", letter 'f' and length 5. The letter stays 0 when no
    // known one follows, which tells formatAll that this is no conversion.
    explicit Conversion(std::string_view pattern) {
        const auto take = [&](std::string_view characters, std::size_t most) {
            const std::string_view rest = pattern.substr(length, most);
            const std::string_view taken = rest.substr(0, rest.find_first_not_of(characters));
            length += taken.size();
            return taken;
        };
        flags = take("-+0", std::string_view::npos);
        width = take("0123456789", 2);
        if (!take(".", 1).empty())
            precision = take("0123456789", 2);
        if (const std::string_view found = take("sdixXfeg", 1); !found.empty())
            letter = found.front();
    }

    bool has(char flag) const { return flags.find(flag) != std::string_view::npos; }

    std::string apply(const Value& argument) const {
        const std::optional<double> number =
            argument.isNumber() ? argument.number() : Utilities::toNumber(argument.text());
        // An empty align stands for zero padding, because fmt ignores the "0" once an alignment is
        // given. So "%05d" turns 42 into "00042", while "%-05d" pads with spaces on the right.
        const std::string_view align = has('-') ? "<" : has('0') && letter != 's' ? "" : ">";
        const std::string digits = precision.empty() ? "" : fmt::format(".{}", precision);
        // An argument that is no number is laid out as text even under a numeric letter, because
        // fmt throws when the type does not fit the letter.
        if (letter == 's' || !number) {
            const std::string field = fmt::format("{{:{}{}{}}}", has('-') ? '<' : '>', width, digits);
            return fmt::format(fmt::runtime(field), argument.toString());
        }

        const std::string layout = fmt::format("{}{}{}{}", align, has('+') ? "+" : "", align.empty() ? "0" : "", width);
        if (letter == 'f' || letter == 'e' || letter == 'g')
            return fmt::format(fmt::runtime(fmt::format("{{:{}{}{}}}", layout, digits, letter)), *number);
        // The clamp keeps the cast within long long, and the cast cuts off the fraction: 3.9
        // becomes 3. The precision is left out below, since fmt refuses one for integers, and 'i'
        // becomes 'd', as fmt has no 'i'.
        const auto whole = static_cast<long long>(std::clamp(*number, -9e18, 9e18));
        return fmt::format(fmt::runtime(fmt::format("{{:{}{}}}", layout, letter == 'i' ? 'd' : letter)), whole);
    }
};

} // namespace

std::string Language::formatAll(std::string_view pattern, const Value::List& arguments) {
    std::string text;
    auto argument = arguments.begin();
    for (auto at = pattern.find('%'); at != std::string_view::npos; at = pattern.find('%')) {
        text += pattern.substr(0, at);
        pattern.remove_prefix(at + 1);
        // An argument is used up only by a complete conversion. Once the arguments run out, "%d"
        // stays in the text as written.
        if (const Conversion conversion(pattern); conversion.letter && argument != arguments.end()) {
            text += conversion.apply(*argument++);
            pattern.remove_prefix(conversion.length);
        } else {
            // "%%" gives one "%", and a lone one, as in "100% sure", is kept.
            text += '%';
            pattern.remove_prefix(pattern.starts_with('%') ? 1 : 0);
        }
    }
    text += pattern;
    std::erase(text, textMarker);
    return text;
}

} // namespace brondel
