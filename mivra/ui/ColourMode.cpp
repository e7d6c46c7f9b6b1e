/*
 * Converts a colour to grayscale or sepia as the settings ask; grayscale is tested first, so it
 * wins when both modes are on.
 */
#include "mivra/ui/ColourMode.hpp"

#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/colour/Colour.hpp"
#include "mivra/libs/settings/Settings.hpp"

namespace mivra {

Colour inColourMode(const Context& context, Colour colour) {
    if (context.Brondel.Settings.get("graphicsGrayscaleModeEnabled"))
        return brondel::Colour::rgbToGrayscale(colour);
    if (context.Brondel.Settings.get("graphicsSepiaModeEnabled"))
        return brondel::Colour::rgbToSepia(colour);
    return colour;
}

} // namespace mivra
