/*
 * Builds the main menu from a shade, a title and a column of buttons, and brings the running game
 * to rest when the menu appears. The title is laid out first, because the point it returns is
 * where the column starts. The new and resume buttons share the first row, and offerNewOrResume,
 * called on show and on every update, decides which of them is seen. Further screens and popups
 * are reached by name through the frontend.
 */
#include "mivra/frontend/screens/MainMenu.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/flags/Flags.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/frontend/elements/Button.hpp"
#include "mivra/frontend/elements/Picture.hpp"
#include "mivra/frontend/screens/SocialRow.hpp"
#include "mivra/hints/Hints.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/fonts/Fonts.hpp"
#include "mivra/libs/promo/Promo.hpp"
#include "mivra/locations/Locations.hpp"
#include "mivra/managers/Game.hpp"
#include "mivra/messages/Messages.hpp"
#include "mivra/photoAlbum/PhotoAlbum.hpp"

namespace mivra::menu {

namespace {

constexpr float margin = 20;
constexpr float columnIndent = 10;
constexpr float titleWidth = 500;
constexpr float shadeOpacity = 0.8f;

} // namespace

void MainMenu::build() {
    addShade();
    addButtons(addTitle());
    addSocialButtons(*this);
}

/// Darkens the backdrop towards the left, where the lettering is.
void MainMenu::addShade() {
    const Bounds screen = engine.display.screenBounds();
    auto& shade = add<platform::Rect>(Size{screen.width() / 2, screen.height()});
    shade.setPosition({screen.xMin + shade.width() / 2, screen.centre().y});
    shade.setFill(
        platform::Gradient{Colour::grey(0, shadeOpacity), Colour::grey(0, 0), platform::Gradient::Direction::Right});
    shade.toBack();
}

Point MainMenu::addTitle() {
    const FontRecord role = style().getFont("gameTitle");
    const Value& image = style().getTitleImage();
    const float safeLeft = engine.display.safeBounds().xMin;
    const float left = safeLeft + margin + role.offset.x;

    // A picture takes the place that the title has in its own font.
    const Font font = image ? Font{Brondel.Fonts.get(role.name), role.size} : style().font("gameTitle", 0.5f);
    auto& text = newElement<Label>(
        {.text = mivra.game->getName(), .font = font, .width = titleWidth, .colour = role.fillColour});
    text.setPosition({left + titleWidth / 2, text.height() * 1.25f + role.offset.y});
    // The shift comes before the bottom edge is read, so the buttons move up with the title.
    if (style().isDyslexic() && !image)
        text.y -= 0.6f * text.height();

    float bottom = text.bottom();
    if (image) {
        text.hide();
        const Size size{image["width"].real(), image["height"].real()};
        auto& picture = newElement<Picture>({.path = image["path"].text(),
                                             .size = size,
                                             .x = safeLeft + size.width / 2 + image["offset"]["x"].real(),
                                             .y = text.y + image["offset"]["y"].real()});
        // Each axis takes its own scale if there is one, then the common scale, then 1. With only
        // a scale of 0.5, a picture 100 high at y 80 ends at 80 + 50 / 2 * 2 / 2 = 105.
        picture.xScale = image["xScale"].real(image["scale"].real(1));
        picture.yScale = image["yScale"].real(image["scale"].real(1));
        bottom = picture.y + size.height * picture.yScale / 2;
    }
    // The role's vertical offset has already moved the title in full; taking half of it off here
    // makes the buttons follow by only the other half.
    return {left + columnIndent, bottom + margin - role.offset.y / 2 + style().getButtonOffset()};
}

void MainMenu::addButtons(Point start) {
    Frontend& frontend = *mivra.frontend;
    const brondel::Device& device = Brondel.Device;
    const float gap = style().getButtonGap() * (style().isDyslexic() ? 0.75f : 1);
    float rowY = start.y;
    // The row position is shared by all calls and moves down by the new button's height times the
    // gap, so the order of the calls is the order on screen.
    const auto addRow = [&](std::string id, std::string caption, std::function<void()> action) -> Element& {
        auto& button = newElement<Button>(
            Button::leftAligned(std::move(id), std::move(caption), style().font("button"), std::move(action)));
        button.placeLeft(start.x, rowY);
        rowY += button.height() * gap;
        return button;
    };

    _new = addRow("new", "|New Game|", [&frontend] { frontend.toggle(); });
    // Going back to the start puts the resume button exactly over the new one. Both must therefore
    // never be visible together.
    rowY = start.y;
    _resume = addRow("resume", "|Resume Game|", [&frontend] { frontend.toggle(); });
    addRow("load", "|Load / New Game|", [&frontend] { frontend.showScreen("loadGame"); });
    addRow("settings", "|Settings|", [&frontend] { frontend.showScreen("settings"); });
    if (device.isNintendoSwitch())
        addRow("controls", "|Controls|", [&frontend] { frontend.showScreen("controls"); });
    addRow("credits", "|Credits|", [&frontend] { frontend.showScreen("credits"); });
    addRow("reset", "|Reset Game|", [&frontend] { frontend.showPopup("resetGame"); });
    // Of the desktop systems, macOS gets no exit button, and neither do the remaining devices
    // apart from Android.
    if ((device.isDesktop() && !device.isOSX()) || device.isAndroid())
        addRow("exit", "|Exit|", [&frontend] { frontend.showPopup("exitGame"); });
}

void MainMenu::onShow(const Value&) {
    offerNewOrResume();
    if (isResumable())
        Brondel.Promo.show();

    // Whatever the game had open over the stage is closed before the menu takes its place, and the
    // save comes last, so it records the state after that. This is also why the exit popup can say
    // that progress has been saved.
    mivra.inventory->close(true);
    mivra.messages->stop();
    mivra.messages->hide();
    mivra.photoAlbum->close();
    mivra.locations->close();
    mivra.hints->close();
    mivra.hud->hide();
    mivra.save();
}

bool MainMenu::isResumable() const {
    // A started game is not enough: until the "frontendClosed" flag is set the player is offered a
    // new game instead.
    return mivra.gameStarted() && mivra.flags->get("frontendClosed");
}

void MainMenu::offerNewOrResume() {
    _resume->isVisible = isResumable();
    // One button is derived from the other, which keeps exactly one of them visible.
    _new->isVisible = !_resume->isVisible;
}

} // namespace mivra::menu
