/*
 * Registers the fonts when the manager is made, the fixed ones before those the configuration
 * lists, and looks them up by name afterwards. The accessibility setting is read at each lookup,
 * so a change takes effect from the next one.
 */
#include "mivra/managers/Fonts.hpp"

#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/fonts/Fonts.hpp"
#include "mivra/libs/settings/Settings.hpp"

namespace mivra {

Fonts::Fonts(const Context& context) : Manager(context) {
    Brondel.Fonts.registerNativeFonts();
    Brondel.Fonts.registerFont("openDyslexic", "game/fonts/OpenDyslexic-Regular.otf");
    Brondel.Fonts.registerFont("openDyslexic-bold", "game/fonts/OpenDyslexic-Bold.otf");
    const Value config = readConfig("fonts");
    for (const auto& [name, file] : config.map())
        Brondel.Fonts.registerFont(name, "game/fonts/" + file.text());
}

std::string Fonts::get(std::string_view name, bool ignoreAccessibility) const {
    // While the setting is on, every requested name leads to "openDyslexic", unless the caller
    // opts out.
    const bool isReplaced = !ignoreAccessibility && Brondel.Settings.get("accessibilityOpenDyslexicFontEnabled");
    return Brondel.Fonts.get(isReplaced ? "openDyslexic" : name);
}

} // namespace mivra
