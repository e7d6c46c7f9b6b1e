#pragma once

#include "mivra/libs/Member.hpp"

#include <cstdint>
#include <iterator>

namespace brondel {

/// The characters that a random text is drawn from.
struct RandomTextOptions {
    bool includeSymbols = true;
    bool includeNumbers = true;
    bool includeLowercase = true;
    bool includeUppercase = true;
    bool includeSpaces = true;
    /// These two are for `stringEX`. The first adds a character, and the second may leave fewer.
    bool beginWithALetter = false;
    bool excludeDuplicates = true;
};

/// Random draws for play, never for secrets. The same seed gives the same draws.
class Random : Member {
public:
    Random(Foundation& foundation, platform::Engine& engine);

    /// Without a seed, the engine's.
    void init(std::optional<std::uint32_t> value = {}) { seed(value); }
    void seed(std::optional<std::uint32_t> value = {});
    void destroy() { seed(); }

    /// Both ends included. Draws have sixteen bits, so none is above `min + 65535`.
    int inRange(int min, int max);
    int inRange(int max) { return inRange(0, max); }
    /// An element of a list or an entry of a map; null when there is none.
    template <class Range>
    auto* fromList(const Range& range) {
        const int count = static_cast<int>(std::size(range));
        return count == 0 ? nullptr : &*std::next(std::begin(range), inRange(1, count) - 1);
    }
    std::string string(int length, const RandomTextOptions& options = {});
    /// Without options, from all of printable ASCII.
    std::string stringEX(int length, const std::optional<RandomTextOptions>& options = {});
    bool coinFlip() { return inRange(0, 1) == 1; }
    platform::Colour colour();
    std::string uuid();

    /// From a second, wide generator, whose use does not disturb the draws above. Both ends included.
    std::int64_t standardInRange(std::int64_t min, std::int64_t max);

private:
    std::uint64_t nextStandard();
    std::string draw(int length, std::string_view alphabet);

    std::uint32_t _multiplyWithCarry = 1;
    std::uint64_t _standard = 0;
};

} // namespace brondel
