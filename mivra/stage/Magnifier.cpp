/*
 * Captures a square of the screen and shows it enlarged and masked at the same spot. A repeated
 * call at the same whole position keeps the old picture.
 */
#include "mivra/stage/Magnifier.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"

#include <cmath>

namespace mivra {

namespace {

constexpr const char* maskFile = "game/images/zoomMask.png";

} // namespace

void Magnifier::showAt(Point position, float scale, float radius) {
    // Positions of 100.2 and 100.9 both become 100, so small pointer movements cause no new
    // capture.
    position = {std::floor(position.x), std::floor(position.y)};
    if (_picture && _picture->position() == position)
        return;

    // The old picture, the cursor and the HUD must be off the screen before the capture, or they
    // would appear in it.
    _picture.reset();
    Brondel.Cursor.hide();
    mivra.hud->hide();
    _picture = engine.display.captureBounds(Bounds::around(position, {2 * radius, 2 * radius}));
    if (!Brondel.Settings.get("debugTrailerModeEnabled") && !mivra.shouldCursorBeHidden())
        Brondel.Cursor.show();
    mivra.hud->show();

    _picture->setScale(scale);
    _picture->setPosition(position);
    const float maskScale = Brondel.Device.isNintendoSwitch() ? 1.15f : 1.25f;
    if (engine.display.findImage(maskFile))
        _picture->mask = platform::Mask{.path = maskFile, .scale = {maskScale, maskScale}};
}

void Magnifier::toFront() {
    if (_picture)
        _picture->toFront();
}

} // namespace mivra
