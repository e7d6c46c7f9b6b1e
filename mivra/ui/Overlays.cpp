/*
 * Holds the helpers that panels over the scene share. They size and draw a panel, tell whether
 * something covers the scene, move the selection in a grid and hand navigation back to the current
 * stage. They keep no state of their own and work from the context and their arguments.
 */
#include "mivra/ui/Overlays.hpp"

#include "mivra/chapters/Chapters.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/colour/Colour.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/photoAlbum/PhotoAlbum.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/system/SystemInfo.hpp"

#include <algorithm>

namespace mivra::ui {

float panelWidth(const Context& context) {
    const brondel::Settings& settings = context.Brondel.Settings;
    const float hud = settings.get("hudImmersiveModeEnabled") ? 0 : settings.get("hudButtonSize").real();
    // Room for a button is left on both sides: a safe width of 1000 with buttons of 50 gives 900 -
    // 100 = 800, and 900 in immersive mode.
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
    // The radius follows the width, so a panel must be resized through this function to keep its
    // look: 8 for a width of 800.
    panel.cornerRadius = size.width / 100;
}

float androidStatusBarHeight(const Context& context) {
    // From API level 27 on, the game draws under the status bar, which then takes no room from it.
    constexpr int levelWithoutStatusBarRoom = 27;
    const brondel::Device& device = context.Brondel.Device;
    // An unknown API level counts as 0, so the bar's height is still returned.
    if (!device.isAndroid() || device.getAPILevel().value_or(0) >= levelWithoutStatusBarRoom)
        return 0;
    return context.engine.system.statusBarHeight;
}

bool isSceneCovered(const Context& context) {
    const Core& mivra = context.mivra;
    return mivra.frontend->isOpen() || mivra.chapters->isCardShowing() || mivra.photoAlbum->hasCanvas();
}

// With 7 items in rows of 3, down from 6 stops at 7 and up from 2 stops at 1, while right from 7
// wraps to 1 and left from 1 wraps to 7. From 0, right leads to the first item and left to the
// last.
int navigate(std::string_view action, int index, int perRow, int count) {
    const auto points = [&](std::string_view way) { return action.find(way) != std::string_view::npos; };
    if (points("right"))
        ++index;
    else if (points("left"))
        --index;
    else if (points("up"))
        index = std::max(index - perRow, 1);
    else if (points("down"))
        index = std::min(index + perRow, count);

    if (index > count)
        return 1;
    return index < 1 ? count : index;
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
