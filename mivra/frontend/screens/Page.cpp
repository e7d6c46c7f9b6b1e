/*
 * Gives the pages behind the main menu their shade, title and ways back. The back button leaves at
 * once or after a delay, as isBackDelayed says, while the cancel action always takes the delayed
 * path through leaveLater. That pending departure is held in _leaving and dropped when the page is
 * hidden or destroyed, so a subclass that overrides onHide or onUpdate has to call the version
 * here.
 */
#include "mivra/frontend/screens/Page.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/frontend/elements/Button.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/input/Input.hpp"
#include "platform/display/Display.hpp"
#include "platform/time/Scheduler.hpp"

namespace mivra::menu {

namespace {

constexpr Point titleInset{20, 10};
constexpr float shadeOpacity = 0.8f;
constexpr double cancelDelay = 100;

} // namespace

Page::Page(platform::Display& display, const Context& context, std::string name, std::string title)
    : Screen(display, context, std::move(name)), _titleText(std::move(title)) {}

void Page::onDestroy() {
    // The pending task uses this page, so it has to go before the rest of the page is torn down.
    _leaving.reset();
    Screen::onDestroy();
}

void Page::build() {
    const Bounds screen = engine.display.screenBounds();
    auto& shade = add<platform::Rect>(screen.size());
    shade.setPosition(screen.centre());
    shade.fillColour = Colour::grey(0, shadeOpacity);
    shade.toBack();

    _title = newElement<Label>(
        {.text = _titleText, .font = style().font("screenTitle"), .colour = style().getColours().primary});
    _title->placeTopLeft({left(), engine.display.safeBounds().yMin + titleInset.y});

    _back = newElement<Button>(Button::leftAligned("mainMenu", "|Back|", style().font("button"), [this] {
        if (isBackDelayed())
            leaveLater();
        else
            mivra.frontend->showScreen("mainMenu");
    }));
    // The height is known only once the button exists, so it is placed afterwards, one button
    // height above the bottom edge.
    _back->placeLeft(left(), engine.display.contentHeight() - _back->height());
}

void Page::onUpdate() {
    if (Brondel.Input.wasButtonJustReleased("cancel"))
        leaveLater();
}

void Page::leaveLater() {
    // Should the page be hidden within the delay, onHide drops the task, and the player is not
    // pulled back from wherever they went.
    _leaving = engine.scheduler.performWithDelay(cancelDelay, [this] { mivra.frontend->showScreen("mainMenu"); });
}

float Page::left() const {
    return engine.display.safeBounds().xMin + titleInset.x;
}

} // namespace mivra::menu
