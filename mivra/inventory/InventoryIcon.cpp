/*
 * Draws one item's tile and carries it through a drag. `_grabOffset` is the drag's whole state:
 * `grab` or `takeOverDrag` fills it, `dragTo` places the icon by it, and `putBack` empties it and
 * restores the tile. While the item floats, the tile itself is invisible and a copy at the
 * display's root is moved in its place.
 */
#include "mivra/inventory/InventoryIcon.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"

#include <algorithm>

namespace mivra {

namespace {

constexpr Colour tileColour = Colour::grey(0, 0.75f);
constexpr float fadedAlpha = 0.75f;
constexpr float unselectedBorderAlpha = 0.25f;
constexpr float badgeShare = 0.15f;

} // namespace

InventoryIcon::InventoryIcon(platform::Display& display, const Context& context, const ItemDefinition& item, Point home,
                             float size)
    : Group(display), Context(context), item(item), _home(home), _size(size) {
    setPosition(home);
    _back = add<platform::Rect>(Size{size, size}, cornerShare * size);
    _back->fillColour = tileColour;
    mivra.applyModeFilter(*_back);
    _frame = mivra.inventory->createItemImage(*this, item, size);
    if (item.isExaminable()) {
        const float badge = badgeShare * size;
        _examineIcon = add<platform::Image>(
            "mivra/assets/images/inventory/" + mivra.hud->getTheme() + "/icon-examine.png", Size{badge, badge});
        // Sits near the upper right corner: a tile of 100 has a badge of 15 at (35, -35) from its
        // centre.
        _examineIcon->setPosition({size / 2 - badge, badge - size / 2});
        mivra.applyModeFilter(*_examineIcon);
    }
    // Both calls work on `_frame`, so they come after the image is made.
    showBorder();
    refreshLook();
}

void InventoryIcon::onDestroy() {
    // The copy was made at the display's root and not in this group, so it has to be released
    // separately.
    _floatingIcon.reset();
    Group::onDestroy();
}

void InventoryIcon::setHighlighted(bool isHighlighted) {
    if (std::exchange(_isHighlighted, isHighlighted) != isHighlighted)
        refreshLook();
}

void InventoryIcon::setSelected(bool isSelected) {
    _isSelected = isSelected;
    refreshLook();
}

void InventoryIcon::refreshLook() {
    const bool isInFocus = _isSelected || _isHighlighted;
    alpha = !isInFocus && Brondel.Settings.get("inventoryIconsFadeWhenNotInFocusEnabled") ? fadedAlpha : 1;
    const float borderAlpha = _isSelected ? 1 : unselectedBorderAlpha;
    // Bordered or not, the frame keeps its stroke and only the alpha changes; `setBorderShown`
    // handles the width on its own.
    _frame->strokeColour = Colour::grey(1, Brondel.Settings.get("inventoryIconBordersEnabled") ? borderAlpha : 0);
}

// Takes away the tile and badge along with the border, so a dragged item is just its picture.
void InventoryIcon::setBorderShown(bool isShown) {
    _frame->strokeWidth = isShown ? 1 : 0;
    _back->isVisible = isShown;
    if (_examineIcon)
        _examineIcon->isVisible = isShown;
}

void InventoryIcon::grab(Point point) {
    const Point offset = parent()->contentToLocal(point) - _home;
    const float reach = _size / 2;
    // Measured from home and limited to half the size: with a size of 64, a point 50 to the right
    // is held at 32.
    _grabOffset = {std::clamp(offset.x, -reach, reach), std::clamp(offset.y, -reach, reach)};
}

void InventoryIcon::dragTo(Point point) {
    setPosition(parent()->contentToLocal(point) - _grabOffset.value_or(Point{}));
    // A drag that has not moved the icon yet leaves the tile as it was.
    if (position() != _home)
        hideBorder();
}

void InventoryIcon::takeOverDrag(const InventoryIcon& other) {
    _grabOffset = other._grabOffset;
    setPosition(other.position());
    hideBorder();
}

void InventoryIcon::putBack() {
    _grabOffset.reset();
    setPosition(_home);
    // Also makes the icon visible again, which undoes what floating or magnifying did to it.
    destroyFloatingIcon();
    showBorder();
}

void InventoryIcon::floatAt(Point point) {
    // The copy is made once per float and then just moved. It goes to the point itself, without
    // the grab offset.
    if (!_floatingIcon)
        _floatingIcon = mivra.inventory->createItemImage(engine.display.root(), item, _size);
    _floatingIcon->setPosition(point);
    isVisible = false;
}

void InventoryIcon::destroyFloatingIcon() {
    _floatingIcon.reset();
    isVisible = true;
}

} // namespace mivra
