#pragma once

#include "mivra/Context.hpp"

namespace mivra::menu {

/// The values that a slider offers: the numbers between two bounds, or the entries of a list.
struct SliderRange {
    struct Entry {
        Value value;
        /// A marked text to show instead of the value.
        std::optional<std::string> display = {};
    };

    /// From {min, max, increment} or {values, colours}; the default range for an absent value.
    static SliderRange parse(const Value& range);

    float min = 0;
    float max = 1;
    std::optional<double> increment = 0.05;
    std::vector<Entry> entries = {};
    /// The entries are colours, as hexadecimal text or as components.
    bool hasColours = false;

    bool isNumeric() const { return entries.empty(); }
    const Entry* find(const Value& value) const;
    /// A number within the bounds; a list takes any value.
    Value clamp(const Value& value) const;
    float fractionOf(const Value& value) const;
    /// The multiple of the increment that is nearest to a share of the way from `min` to `max`.
    Value atFraction(float fraction) const;
    /// One step up (1) or down (-1). Only colours wrap round.
    Value step(const Value& value, int direction) const;
    /// The following entry, and the first after the last.
    Value next(const Value& value) const;
};

} // namespace mivra::menu
