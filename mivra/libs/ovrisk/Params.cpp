/*
 * Turns a config value into a filled `Params`. `from` starts with the defaults and hands each
 * field, with its entry, to a `read` overload chosen by the field's type; those for text, colours
 * and logo pass their own fields on in the same way. A field without a usable entry keeps its
 * default, so the result is complete even for an empty config.
 */
#include "mivra/libs/ovrisk/Params.hpp"

namespace ovrisk {

namespace {

using platform::Value;

// Each leaves the default in place unless the value is of its type.

void read(const Value& value, bool& flag) {
    flag = value.boolean(flag);
}

void read(const Value& value, float& number) {
    number = value.real(number);
}

void read(const Value& value, double& number) {
    number = value.number(number);
}

void read(const Value& value, std::string& text) {
    text = value.text(text);
}

// Fewer than three entries change nothing. A missing fourth makes the colour opaque instead of
// keeping the old alpha: [1, 0, 0] for the shadows gives alpha 1, not 0.35.
void read(const Value& value, platform::Colour& colour) {
    if (value.list().size() >= 3)
        colour = {value.at(0).real(), value.at(1).real(), value.at(2).real(), value.at(3).real(1)};
}

void read(const Value& config, Params::Text& text) {
    read(config["title"], text.title);
    // A given list replaces all the default letters; it isn't merged with them.
    if (config["subtitle"])
        text.subtitle = config["subtitle"].texts();
    read(config["subtitleGap"], text.subtitleGap);
    read(config["fontSize"], text.fontSize);
    read(config["primaryFont"], text.primaryFont);
    read(config["secondaryFont"], text.secondaryFont);
    read(config["central"], text.central);
    read(config["hidden"], text.hidden);
}

void read(const Value& config, Params::Colours& colours) {
    read(config["primary"], colours.primary);
    // The primary colour stays opaque, whatever alpha the config gives.
    colours.primary.a = 1;
    read(config["secondary"], colours.secondary);
    // `back` is a pair of colours, centre first.
    read(config["back"].at(0), colours.backCentre);
    read(config["back"].at(1), colours.backEdge);
}

void read(const Value& config, Params::Logo& logo) {
    read(config["size"], logo.size);
    read(config["startsFixed"], logo.startsFixed);
    read(config["tarrowbyy"], logo.tarrowbyy);
    read(config["central"], logo.central);
    read(config["hidden"], logo.hidden);
}

} // namespace

Params Params::from(const Value& config) {
    Params params;
    read(config["delay"], params.delay);
    read(config["duration"], params.duration);
    read(config["animated"], params.animated);
    read(config["shadowHeight"], params.shadowHeight);
    read(config["puzzleURL"], params.puzzleURL);
    read(config["text"], params.text);
    read(config["colours"], params.colours);
    read(config["logo"], params.logo);
    read(config["screenshot"]["enabled"], params.screenshot.enabled);
    read(config["screenshot"]["delay"], params.screenshot.delay);
    read(config["sound"]["enabled"], params.sound.enabled);
    read(config["puzzle"]["enabled"], params.puzzle.enabled);
    read(config["puzzle"]["idleTimer"], params.puzzle.idleTimer);
    return params;
}

} // namespace ovrisk
