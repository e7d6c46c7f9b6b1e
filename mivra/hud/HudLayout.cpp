/*
 * Works out the centre of each HUD button once, in the constructor, from the screen, its insets
 * and the settings. Corner places come first, the one-handed option then moves them to one side,
 * and the map and album follow from the result.
 */
#include "mivra/hud/HudLayout.hpp"

#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "platform/display/Display.hpp"

namespace mivra {

namespace {

/// In button sizes: from an edge of the screen to a button's centre, and from one centre to the next.
constexpr float edgeDistance = 0.6f;
constexpr float spacing = 1.1f;

} // namespace

HudLayout::HudLayout(const Context& context) {
    const brondel::Settings& settings = context.Brondel.Settings;
    const Size screen = context.engine.display.contentSize();
    const platform::Insets insets = context.engine.display.safeAreaInsets();
    const float size = settings.get("hudButtonSize").real();
    const float margin = (edgeDistance + settings.get("displayOverscanCorrection").real()) * size;
    const float step = spacing * size;

    // With size 40, no overscan and no insets, a screen of 480 by 320 gives left 24, right 456,
    // top 24 and bottom 296.
    const float left = margin + insets.left;
    const float right = screen.width - left;
    const float top = margin - insets.top / 4;
    const float bottom = screen.height - top;
    const bool isLeftHanded = settings.get("accessibilityLeftHanded").boolean();
    const float hand = isLeftHanded ? left : right;
    const float otherHand = isLeftHanded ? right : left;

    inventory = {otherHand, bottom};
    camera = {hand, bottom};
    menu = {otherHand, top};
    hints = {hand, top};
    back = {screen.width / 2, bottom};
    reset = {right, screen.height / 2};
    if (settings.get("accessibilityOneHandedOperation")) {
        // For a right hand in that example, the camera moves from 456 to 412 and back goes to 372.
        const float inwards = isLeftHanded ? 1 : -1;
        inventory.x = hand;
        camera.x += inwards * step;
        menu.x = hand;
        hints.y += step;
        back.x = camera.x + inwards * size;
    }
    // Must follow the one-handed moves, since both places are taken from the final inventory and
    // camera.
    locations = inventory - Point{0, step};
    photoAlbum = camera - Point{0, step};
}

} // namespace mivra
