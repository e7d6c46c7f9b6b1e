/*
 * Answers what the menus look like from one configuration value. Colours are parsed once, at
 * construction, while fonts are looked up at each call, so a change of the dyslexia setting shows
 * in the next font requested. The colours handed out by getColours are unfiltered; ink applies the
 * current colour mode.
 */
#include "mivra/frontend/Style.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/colour/Colour.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/managers/Fonts.hpp"
#include "mivra/ui/Overlays.hpp"

namespace mivra::menu {

namespace {

Colours parseColours(const Value& colours) {
    const auto named = [&](std::string_view name, Colour fallback) {
        // An entry that yields no colour takes the fallback, so each field is filled.
        return brondel::Colour::from(colours[name]).value_or(fallback);
    };
    return {.primary = named("primary", *brondel::Colour::hexToRGB("FFA301")),
            .text = named("text", Colour::grey(1)),
            .panel = named("panel", Colour::grey(0)),
            .edge = named("edge", Colour::grey(1)),
            .slot = named("slot", {1, 1, 0})};
}

} // namespace

// The colours are read from the member, not from the parameter, which has been moved from by then.
// This needs _config to stay declared before _colours.
Style::Style(const Context& context, Value config)
    : Context(context), _config(std::move(config)), _colours(parseColours(_config["colours"])) {}

FontRecord Style::getFont(std::string_view role) const {
    const Value& record = _config["fonts"][role];
    // The entry may be a colour's name or a colour value; the name is tried first.
    const std::optional<Colour> namedColour = Brondel.Colour.get(record["fillColour"].text());
    return {.name = forThisPlatform(record["name"]).text(getPrimaryFont()),
            .size = forThisPlatform(record["size"]).real(getPrimaryFontSize()),
            .offset = {record["offset"]["x"].real(), record["offset"]["y"].real()},
            .fillColour = namedColour ? namedColour : brondel::Colour::from(record["fillColour"])};
}

Font Style::font(std::string_view role, float dyslexicFactor) const {
    const FontRecord record = getFont(role);
    // With the default factor of 0.75, a size of 20 becomes 15 while the dyslexic font is on.
    return {mivra.fonts->get(record.name), record.size * (isDyslexic() ? dyslexicFactor : 1)};
}

bool Style::isDyslexic() const {
    return Brondel.Settings.get("accessibilityOpenDyslexicFontEnabled").boolean();
}

Colour Style::ink(bool isHighlighted) const {
    return ui::inColourMode(*this, isHighlighted ? _colours.primary : _colours.text);
}

std::optional<Colour> Style::backdropColour() const {
    return brondel::Colour::from(_config["colour"]);
}

const Value& Style::forThisPlatform(const Value& value) const {
    // A plain value holds for every platform; a map is keyed by platform.
    if (!value.isMap())
        return value;
    const Value& own = value[Brondel.Device.getPlatform()];
    return own ? own : value["default"];
}

} // namespace mivra::menu
