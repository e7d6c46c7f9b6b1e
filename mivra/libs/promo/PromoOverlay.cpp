/*
 * Lays a faint sheet over the screen at once, and adds a promotion's picture and close button
 * later. From present on, a press is tested against the button's circle and passed to the
 * callback, unless ignorePresses has been called. The overlay's origin is the middle of the
 * content, so the positions here are measured from there.
 */
#include "mivra/libs/promo/PromoOverlay.hpp"

#include "mivra/libs/fonts/Fonts.hpp"
#include "mivra/libs/maths/Maths.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Text.hpp"

namespace brondel {

using Rgba = platform::Colour;

PromoOverlay::PromoOverlay(platform::Display& display) : Group(display) {
    setPosition(display.contentCentre());
    add<platform::Rect>(display.contentSize() * 2).alpha = 0.01f;
}

void PromoOverlay::present(const Value& promotion, platform::EventBus& events, std::function<void(bool)> onPress) {
    const Size content = display().contentSize();
    // The scale is kept between 0.1 and 1, so an entry of 1.5 fills the content and no more.
    Size size = content * Maths::clamp(promotion["scale"].real(0.75f), 0.1f, 1);
    Point centre;
    // A banner keeps its own size, at the foot of the screen.
    if (promotion["banner"]) {
        size = {Maths::clamp(promotion["width"].real(size.width), 1, content.width),
                Maths::clamp(promotion["height"].real(size.height), 1, content.height)};
        // Rests the lower edge on the content's: 80 high in a content of 480, the banner's centre
        // is 200 below the middle and its edge 240.
        centre.y = (content.height - size.height) / 2;
    }
    add<platform::Image>(platform::Path::temporary(promotion["image"].text()), size).setPosition(centre);

    const platform::Circle& close = addCloseButton(Bounds::around(centre, size));
    _presses.emplace(events, contentBounds(), [this, &close, onPress = std::move(onPress)](Point start) {
        if (!_ignoresPresses)
            onPress(Maths::pointInCircle(contentToLocal(start), close.position(), close.radius));
    });
}

void PromoOverlay::onDestroy() {
    // The press callback refers to this overlay and its button, so it goes before the group is
    // torn down.
    _presses.reset();
    Group::onDestroy();
}

platform::Circle& PromoOverlay::addCloseButton(const Bounds& picture) {
    auto& button = add<platform::Circle>(0.03f * picture.width());
    // Less than half the button's width, so it hangs a little over the picture's upper right
    // corner.
    const float inset = 0.2f * button.width();
    button.setPosition({picture.xMax - inset, picture.yMin + inset});
    button.fillColour = Rgba::grey(0, 0.75f);
    button.strokeColour = Rgba::grey(1, 0.75f);
    button.strokeWidth = 2;

    auto& mark = add<platform::Text>(
        platform::TextOptions{.text = "X", .font = Fonts::boldFile, .fontSize = 0.7f * button.height()});
    mark.setPosition(button.position());
    mark.fillColour = button.strokeColour;
    return button;
}

} // namespace brondel
