/*
 * Works out which value a slider takes next. An empty entry list makes the range numeric, and
 * results are then bounded and rounded in clamp; otherwise values are looked up among the entries
 * by equality. The range keeps no position, so callers hand in the present value and store the
 * result themselves.
 */
#include "mivra/frontend/elements/SliderRange.hpp"

#include <algorithm>
#include <cmath>

namespace mivra::menu {

namespace {

/// Keeps 0.1 + 0.2 from being saved as 0.30000000000000004.
double tidy(double number) {
    constexpr double precision = 1e6;
    return std::round(number * precision) / precision;
}

} // namespace

SliderRange SliderRange::parse(const Value& range) {
    if (!range)
        return {};
    SliderRange parsed{.min = range["min"].real(0),
                       .max = range["max"].real(1),
                       .increment = range["increment"] ? std::optional(range["increment"].number()) : std::nullopt,
                       .hasColours = range["colours"].boolean()};
    for (const Value& entry : range["values"].list())
        parsed.entries.push_back({entry.isMap() ? entry["value"] : entry, entry["display"].optionalText()});
    return parsed;
}

const SliderRange::Entry* SliderRange::find(const Value& value) const {
    const auto found = std::ranges::find(entries, value, &Entry::value);
    return found == entries.end() ? nullptr : &*found;
}

Value SliderRange::clamp(const Value& value) const {
    return isNumeric() ? Value(tidy(std::max<double>(min, std::min<double>(value.number(), max)))) : value;
}

float SliderRange::fractionOf(const Value& value) const {
    // Bounds that are equal or reversed count as full, which also avoids a division by zero.
    return max > min ? std::clamp((value.real() - min) / (max - min), 0.f, 1.f) : 1;
}

Value SliderRange::atFraction(float fraction) const {
    const double exact = std::lerp(min, max, fraction);
    // From 0 to 1 by 0.05, a fraction of 0.43 is 8.6 increments, which rounds to 9 and gives 0.45.
    // Without an increment the comparison is false and the exact number is kept.
    return clamp(increment > 0 ? std::round(exact / *increment) * *increment : exact);
}

Value SliderRange::step(const Value& value, int direction) const {
    if (isNumeric())
        return clamp(value.number() + increment.value_or(1) * direction);

    const Entry* current = find(value);
    const std::ptrdiff_t last = std::ssize(entries) - 1;
    // A value that is not in the list counts as index -1, so a step up reaches the first entry.
    // From the last of three, a step up gives 3, which becomes 0 for colours and stays at 2
    // otherwise.
    std::ptrdiff_t index = (current ? current - entries.data() : -1) + direction;
    if (hasColours && (index < 0 || index > last))
        index = index < 0 ? last : 0;
    return entries[std::size_t(std::clamp<std::ptrdiff_t>(index, 0, last))].value;
}

Value SliderRange::next(const Value& value) const {
    const Entry* current = find(value);
    return (current && current != &entries.back() ? current[1] : entries.front()).value;
}

} // namespace mivra::menu
