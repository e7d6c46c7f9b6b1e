/*
 * Draws numbers, texts, colours and identifiers from two generators that share one seed. Nearly
 * everything goes through inRange and its small multiply-with-carry state, so each call shifts the
 * results of those after it. standardInRange uses the wide state alone. Seeding sets the wide
 * state first and takes the small one from it.
 */
#include "mivra/libs/random/Random.hpp"

#include <algorithm>
#include <utility>

namespace brondel {
namespace {

constexpr std::string_view digits = "0123456789";
constexpr std::string_view lowercase = "abcdefghijklmnopqrstuvwxyz";
constexpr std::string_view uppercase = "ABCDEFGHIJKLMNOPQRSTUVWXYZ";

std::string alphabetOf(const RandomTextOptions& options, std::string_view symbols) {
    // The order of the groups is part of the result: a draw picks by position, so moving a group
    // changes the text that a seed gives.
    const std::pair<bool, std::string_view> groups[] = {{options.includeSymbols, symbols},
                                                        {options.includeNumbers, digits},
                                                        {options.includeLowercase, lowercase},
                                                        {options.includeUppercase, uppercase},
                                                        {options.includeSpaces, " "}};
    std::string alphabet;
    for (const auto& [isIncluded, characters] : groups)
        if (isIncluded)
            alphabet += characters;
    return alphabet;
}

std::string withoutDuplicates(std::string_view text) {
    std::string unique;
    // The first of each character stays where it is: "abca" becomes "abc".
    for (const char c : text)
        if (unique.find(c) == std::string::npos)
            unique += c;
    return unique;
}

} // namespace

Random::Random(Foundation& foundation, platform::Engine& engine) : Member(foundation, engine) {
    seed();
}

void Random::seed(std::optional<std::uint32_t> value) {
    _standard = value.value_or(engine.seed);
    // Scrambled, so that close seeds part at once, and kept off the two states that the generator never leaves.
    _multiplyWithCarry = static_cast<std::uint32_t>(nextStandard() >> 34) | 1;
}

int Random::inRange(int min, int max) {
    constexpr std::uint32_t multiplier = 36969;
    constexpr std::uint32_t modulus = 65536;
    // The low half is multiplied and the high half added as the carry. The sum stays below 2^32,
    // so nothing is lost.
    _multiplyWithCarry = multiplier * (_multiplyWithCarry % modulus) + _multiplyWithCarry / modulus;
    // Counted in 64 bits, since the distance between two ints may not fit into an int.
    const std::int64_t span = std::int64_t(max) - min + 1;
    // For 1 to 6, a low half of 40000 leaves 4 and gives 5. A reversed range gives min, though the
    // state has moved on by then.
    return span > 0 ? min + static_cast<int>(_multiplyWithCarry % modulus % span) : min;
}

std::string Random::string(int length, const RandomTextOptions& options) {
    return draw(length, alphabetOf(options, "!@#$%^&*()_+-={}|[]`~"));
}

std::string Random::stringEX(int length, const std::optional<RandomTextOptions>& options) {
    const std::string symbols = "!\"#$%&'()*+,-./:;<=>?@{|}~";
    // Without options repeated characters stay, even though excludeDuplicates is on by default in
    // the struct.
    if (!options || length < 1)
        return draw(length, alphabetOf({}, symbols + "[\\]^_`"));

    std::string text = draw(length, alphabetOf(*options, symbols));
    if (options->beginWithALetter) {
        RandomTextOptions letters = *options;
        letters.includeNumbers = letters.includeSpaces = false;
        // The letter comes on top of the length, so 5 gives 6 characters before duplicates go.
        // With both letter groups off there is nothing to draw from and none is added.
        text.insert(0, draw(1, alphabetOf(letters, "")));
    }
    return options->excludeDuplicates ? withoutDuplicates(text) : text;
}

platform::Colour Random::colour() {
    const auto component = [this] { return static_cast<float>(inRange(100)) / 100; };
    return {component(), component(), component()};
}

std::string Random::uuid() {
    constexpr std::string_view hexadecimal = "0123456789abcdef";
    // The 4 is the version digit of a random UUID, and y becomes 8, 9, a or b, which marks the
    // variant.
    std::string text = "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx";
    for (char& c : text)
        if (c == 'x' || c == 'y')
            c = hexadecimal[static_cast<std::size_t>(c == 'x' ? inRange(0, 15) : inRange(8, 11))];
    return text;
}

std::int64_t Random::standardInRange(std::int64_t min, std::int64_t max) {
    // Unlike inRange, an empty or single-valued range returns min without advancing the generator.
    return max > min ? min + static_cast<std::int64_t>(nextStandard() % static_cast<std::uint64_t>(max - min + 1))
                     : min;
}

/// SplitMix64.
std::uint64_t Random::nextStandard() {
    std::uint64_t bits = _standard += 0x9e3779b97f4a7c15;
    bits = (bits ^ (bits >> 30)) * 0xbf58476d1ce4e5b9;
    bits = (bits ^ (bits >> 27)) * 0x94d049bb133111eb;
    return bits ^ (bits >> 31);
}

std::string Random::draw(int length, std::string_view alphabet) {
    std::string text;
    // fromList gives null for an empty list, so an empty alphabet must end the loop before the
    // pointer is read.
    for (int i = 0; i < length && !alphabet.empty(); ++i)
        text += *fromList(alphabet);
    return text;
}

} // namespace brondel
