/*
 * Builds a button from a backing shape, two theme icons and an optional base, and switches its
 * look between pressed and released. Both icons share one spot, and setPressed() shows one at a
 * time. The base lives in another group, so it follows the button's place and visibility only when
 * affixBase() and refreshBase() copy them over.
 */
#include "mivra/hud/HudButton.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"

#include <fmt/core.h>

namespace mivra {

namespace {

constexpr Colour releasedColour = Colour::grey(0, 0.5f);
constexpr Colour pressedColour = Colour::grey(1);
constexpr float iconShareOfBackground = 0.75f;

} // namespace

HudButton::HudButton(platform::Display& display, const Context& context, std::string buttonName,
                     std::string_view themeFolder, platform::Group& bases)
    : Group(display), name(std::move(buttonName)) {
    const brondel::Settings& settings = context.Brondel.Settings;
    const float side = settings.get("hudButtonSize").real();
    // Half the side as corner radius makes a circle: a side of 40 gives a radius of 20.
    _back = add<platform::Rect>(Size{side, side}, settings.get("hudRoundButtonsEnabled") ? side / 2 : 0);
    _back->isVisible = settings.get("hudButtonBackgroundsEnabled").boolean();
    context.mivra.applyModeFilter(*_back);

    // With the background showing, a side of 40 leaves an icon of 30; without it the icon takes
    // all 40.
    const Size iconSize = _back->size() * (_back->isVisible ? iconShareOfBackground : 1);
    const auto pathOf = [&](std::string_view look) {
        return fmt::format("{}button-{}-{}.png", themeFolder, name, look);
    };
    const auto addImage = [&](platform::Group& parent, std::string_view look) -> platform::DisplayObject& {
        auto& image = parent.add<platform::Image>(pathOf(look), iconSize);
        context.mivra.applyModeFilter(image);
        return image;
    };
    _default = addImage(*this, "default");
    _over = addImage(*this, "over");
    if (display.findImage(pathOf("base-default")))
        _base = addImage(bases, "base-default");
    // Until this runs, neither icon has been hidden and the backing has no fill colour from here.
    release();
}

void HudButton::setPressed(bool isPressed) {
    _isPressed = isPressed;
    _back->fillColour = isPressed ? pressedColour : releasedColour;
    _default->isVisible = !isPressed;
    _over->isVisible = isPressed;
}

// The position is copied unconverted, so the base lines up only while both parent groups share an
// origin.
void HudButton::affixBase() {
    if (_base)
        _base->setPosition(position());
}

void HudButton::refreshBase() {
    if (_base)
        _base->isVisible = isVisible;
}

} // namespace mivra
