#include "mivra/ui/Overlays.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/colour/Colour.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/input/Input.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/system/SystemInfo.hpp"

namespace mivra::ui {

float panelWidth(const Context& context) {
    const brondel::Settings& settings = context.Brondel.Settings;
    const float hud = settings.get("hudImmersiveModeEnabled") ? 0 : settings.get("hudButtonSize").real();
    return panelShare * context.engine.display.safeBounds().width() - 2 * hud;
}

platform::Rect& addPanel(platform::Group& parent, Size size, float opacity) {
    auto& panel = parent.add<platform::Rect>(size);
    resizePanel(panel, size);
    panel.fillColour = Colour::grey(0, opacity);
    panel.strokeColour = Colour::grey(1, 0.25f);
    panel.strokeWidth = 1;
    return panel;
}

void resizePanel(platform::Rect& panel, Size size) {
    panel.setSize(size);
    panel.cornerRadius = size.width / 100;
}

float androidStatusBarHeight(const Context& context) {
    return context.Brondel.Device.isAndroid() ? context.engine.system.statusBarHeight : 0;
}

float wheelScroll(const Context& context) {
    const brondel::Foundation& Brondel = context.Brondel;
    if (!Brondel.Device.isDesktop() && !Brondel.Device.isWeb())
        return 0;
    const int notches =
        Brondel.Input.wasButtonJustPressed("scrollUp") - Brondel.Input.wasButtonJustPressed("scrollDown");
    const float speed = Brondel.Settings.get("mouseScrollSpeed").real();
    return float(notches) * (Brondel.Settings.get("mouseInvertY") ? -speed : speed);
}

float scrollToJump(const Context& context, float marginAbove, float marginBelow) {
    const auto& jump = context.mivra.input->getCurrentPOIPosition();
    if (!jump)
        return 0;

    if (jump->position.y < 0) {
        brondel::Cursor& cursor = context.Brondel.Cursor;
        if (!context.mivra.shouldCursorBeHidden())
            cursor.setPosition(cursor.getPosition() + Point{0, marginAbove});
        return marginAbove - jump->position.y;
    }
    const float overshoot = jump->position.y - context.engine.display.contentHeight();
    return overshoot > 0 ? -overshoot - marginBelow : 0;
}

void returnNavigationToStage(const Context& context) {
    if (const Stage* stage = context.mivra.theatre->getCurrentStage())
        context.mivra.input->setCurrentPOISection(stage->getPOISection());
}

Colour inColourMode(const Context& context, Colour colour) {
    if (context.Brondel.Settings.get("graphicsGrayscaleModeEnabled"))
        return brondel::Colour::rgbToGrayscale(colour);
    if (context.Brondel.Settings.get("graphicsSepiaModeEnabled"))
        return brondel::Colour::rgbToSepia(colour);
    return colour;
}

} // namespace mivra::ui
