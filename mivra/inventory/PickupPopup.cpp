/*
 * Shows pictures of picked-up items in one display group and runs it through a chain of
 * transitions: show() fades the group in, its completion calls fadeOut(), and that one's
 * completion calls hide(). The group doubles as the state, since a null group means that no popup
 * is showing.
 */
#include "mivra/inventory/PickupPopup.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/libs/transition/Transition.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"

namespace mivra {

namespace {

// Both fades run under this one name, so hide() can cancel whichever is active.
constexpr std::string_view tween = "pickupItemIcon";
constexpr Size largePictureSize{200, 200};
constexpr double fadeTime = 500;
constexpr double holdTime = 2000;
constexpr float fadedAlpha = 0.01f;

// Prefers the item's own large picture; when the display finds none, the inventory draws the item
// at twice the icon size.
platform::DisplayObject& createPicture(const Context& context, platform::Group& parent, const ItemDefinition& item) {
    const platform::Path large("game/images/inventory/items/" + item.id + ".png");
    if (!context.engine.display.findImage(large)) {
        const float iconSize = context.Brondel.Settings.get("inventoryIconSize").real();
        return context.mivra.inventory->createItemImage(parent, item, 2 * iconSize);
    }
    auto& picture = parent.add<platform::Image>(large, largePictureSize);
    context.mivra.applyModeFilter(picture);
    return picture;
}

} // namespace

void PickupPopup::show(const std::vector<std::string>& itemIDs) {
    // Comes before the setting is checked, so an old popup goes even when no new one may appear.
    hide();
    if (!Brondel.Settings.get("inventoryDisplayItemOnPickup"))
        return;
    _group = engine.display.add<platform::Group>();
    _group->anchorChildren = true;
    _group->setPosition(engine.display.contentCentre());
    float x = 0;
    for (const std::string& itemID : itemIDs) {
        if (const ItemDefinition* item = mivra.inventory->getItem(itemID)) {
            platform::DisplayObject& picture = createPicture(*this, *_group, *item);
            // Each picture takes the old x, then x moves on by half its width: three pictures 200
            // wide stand at 0, 100 and 200.
            picture.x = std::exchange(x, x + picture.width() / 2);
        }
    }
    Brondel.Transition.from(*_group, {.time = fadeTime, .alpha = fadedAlpha, .onComplete = [this] { fadeOut(); }},
                            tween);
}

// Uses the group unchecked, as it runs only when the fade-in completes, and hide() cancels that
// before it drops the group.
void PickupPopup::fadeOut() {
    Brondel.Transition.to(
        *_group, {.time = fadeTime, .delay = holdTime, .alpha = fadedAlpha, .onComplete = [this] { hide(); }}, tween);
}

void PickupPopup::hide() {
    Brondel.Transition.cancel(tween);
    _group.reset();
}

bool PickupPopup::contains(Point point) const {
    return _group && _group->contentBounds().contains(point);
}

void PickupPopup::toFront() {
    if (_group)
        _group->toFront();
}

void PickupPopup::setTakingPhoto(bool isTakingPhoto) {
    if (_group)
        _group->isVisible = !isTakingPhoto;
}

} // namespace mivra
