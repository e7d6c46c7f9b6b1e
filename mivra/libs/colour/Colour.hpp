#pragma once

#include "mivra/libs/Member.hpp"

namespace brondel {

/// Named colours and palettes, and the conversions of the colour modes.
class Colour {
public:
    using Rgba = platform::Colour;

    void init() { destroy(); }
    void destroy();

    void registerColour(std::string_view name, Rgba colour);
    /// Text that is no colour registers nothing.
    void registerColour(std::string_view name, std::string_view hex);
    std::optional<Rgba> get(std::string_view name) const;
    /// The colour that a palette gives the name to.
    std::optional<Rgba> get(std::string_view name, std::string_view palette) const;
    const Named<Rgba>& list() const { return _colours; }
    Named<std::string> list(std::string_view palette) const;
    void createPalette(std::string_view name);
    void addToPalette(std::string_view palette, std::string_view name, std::string_view colourName);

    /// "#ffa301" or "FFA301". Five digits will do, the fifth being blue, and any after the sixth are ignored.
    static std::optional<Rgba> hexToRGB(std::string_view hex);
    /// From hexadecimal text, or from a list of three or four components.
    static std::optional<Rgba> from(const Value& value);
    /// These keep the alpha.
    static Rgba rgbToGrayscale(Rgba colour);
    static Rgba rgbToSepia(Rgba colour);

private:
    Named<Rgba> _colours;
    Named<Named<std::string>> _palettes;
};

} // namespace brondel
