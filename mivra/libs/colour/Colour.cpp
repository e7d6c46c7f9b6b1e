/*
 * Keeps colours by name, and palettes that map their own names to colour names. Palette entries
 * are resolved on lookup, so registering a colour again changes it in every palette that refers to
 * it. The static functions turn hex text or stored values into colours and tone them, without
 * touching the registry.
 */
#include "mivra/libs/colour/Colour.hpp"

#include <algorithm>

namespace brondel {

void Colour::destroy() {
    _colours.clear();
    _palettes.clear();
}

void Colour::registerColour(std::string_view name, Rgba colour) {
    _colours[std::string(name)] = colour;
}

void Colour::registerColour(std::string_view name, std::string_view hex) {
    // Unreadable text leaves an earlier colour of that name in place.
    if (const std::optional<Rgba> colour = hexToRGB(hex))
        registerColour(name, *colour);
}

std::optional<Colour::Rgba> Colour::get(std::string_view name) const {
    const Rgba* colour = lookUp(_colours, name);
    return colour ? std::optional(*colour) : std::nullopt;
}

std::optional<Colour::Rgba> Colour::get(std::string_view name, std::string_view palette) const {
    const Named<std::string>* names = lookUp(_palettes, palette);
    // Either step can miss: the palette may lack the name, or the colour it refers to may not be
    // registered.
    const std::string* colourName = names ? lookUp(*names, name) : nullptr;
    return colourName ? get(*colourName) : std::nullopt;
}

Named<std::string> Colour::list(std::string_view palette) const {
    const Named<std::string>* names = lookUp(_palettes, palette);
    return names ? *names : Named<std::string>();
}

void Colour::createPalette(std::string_view name) {
    // Creates the palette, or empties one that exists.
    _palettes[std::string(name)].clear();
}

void Colour::addToPalette(std::string_view palette, std::string_view name, std::string_view colourName) {
    // Creates the palette if need be. The colour may be registered later.
    _palettes[std::string(palette)][std::string(name)] = colourName;
}

std::optional<Colour::Rgba> Colour::hexToRGB(std::string_view hex) {
    std::string digits(hex);
    std::erase(digits, '#');
    digits = digits.substr(0, 6);
    // With fewer than five digits the third component would have no text, and `std::stoi` would
    // throw. "#FF8000" gives 1, about 0.5 and 0; digits after the sixth are cut off.
    if (digits.size() < 5 || digits.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos)
        return std::nullopt;
    const auto component = [&](std::size_t at) { return float(std::stoi(digits.substr(at, 2), nullptr, 16)) / 255; };
    return Rgba{component(0), component(2), component(4)};
}

std::optional<Colour::Rgba> Colour::from(const Value& value) {
    // Anything with fewer than three list items is read as hex text. List items are taken
    // unscaled, with an alpha of 1 if there is no fourth.
    if (value.list().size() < 3)
        return hexToRGB(value.text());
    return Rgba{value.at(0).real(), value.at(1).real(), value.at(2).real(), value.at(3).real(1)};
}

Colour::Rgba Colour::rgbToGrayscale(Rgba colour) {
    return Rgba::grey((colour.r + colour.g + colour.b) / 3, colour.a);
}

Colour::Rgba Colour::rgbToSepia(Rgba colour) {
    const auto mix = [&](float r, float g, float b) {
        // The first row's weights add up to 1.351, so white would exceed the range without the
        // cap.
        return std::min(1.0f, r * colour.r + g * colour.g + b * colour.b);
    };
    return {mix(0.393f, 0.769f, 0.189f), mix(0.349f, 0.686f, 0.168f), mix(0.272f, 0.534f, 0.131f), colour.a};
}

} // namespace brondel
