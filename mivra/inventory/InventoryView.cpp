// The side of the Inventory that is on the screen, which it leaves to its bar, pointer, phrase and popup.

#include "mivra/inventory/Inventory.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/inventory/ActionPhrase.hpp"
#include "mivra/inventory/InventoryBar.hpp"
#include "mivra/inventory/ItemPointer.hpp"
#include "mivra/inventory/PickupPopup.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "mivra/ui/CursorLook.hpp"

namespace mivra {

void Inventory::postInit() {
    _bar->postInit();
}

void Inventory::update(float) {
    // The pointer goes first because it can open or close the bar and start or drop a drag, and
    // the phrase and the bar should work with the outcome in the same frame.
    _pointer->update();
    _phrase->update();
    _bar->update();
    if (_bar->selected())
        showInterest(*this, "interact");
    // `InventoryBar::update` has just brought the bar to the front, so the popup must follow it to
    // stay on top.
    _popup->toFront();
    _pointer->updateMagnifier();
}

bool Inventory::input(const PointerEvent& event) {
    return _pointer->input(event);
}

// Acts on the first frame of a press, so a button that is held down does not toggle or move again.
void Inventory::button(const ButtonEvent& event) {
    if (event.state != ButtonState::JustPressed)
        return;
    if (event.button == "toggleInventory") {
        // Closing is possible with an empty bar too, but opening needs something to display.
        if (isOpen())
            close();
        else if (hasItemsForDisplay())
            open();
    } else if (event.button == "cancel") {
        // The first cancel lets go of the selected item, and the next one closes the bar.
        if (_bar->selected())
            deselectCurrentlySelectedItem();
        else
            close();
    } else if (isOpen() && event.button.find("navigation") != std::string::npos) {
        _bar->navigate(event.button);
    }
}

// The old selection is cleared before the new item is looked up, so a result of false leaves
// nothing selected.
bool Inventory::selectItem(std::string_view itemID, bool noExamine) {
    _bar->clearSelection();
    // A bar that stays hidden, being empty, is not laid out again, and may still have the icon of an item given up.
    InventoryIcon* icon = isItemCurrentlyHeld(itemID) ? _bar->iconOf(itemID) : nullptr;
    if (!icon)
        return false;
    _bar->select(*icon, noExamine);
    // The stage's scripts hear of it after the bar has made the selection and sent its event.
    if (Stage* stage = mivra.theatre->getCurrentStage())
        stage->callScripts(&StageScript::onItemSelect, icon->item.id);
    return true;
}

std::optional<std::string> Inventory::getCurrentlySelectedItemID() const {
    const InventoryIcon* icon = _bar->selected();
    // The optional holds a copy of the id, so the result does not depend on the icon's lifetime.
    return icon ? std::optional(icon->item.id) : std::nullopt;
}

void Inventory::deselectCurrentlySelectedItem() {
    _bar->clearSelection();
}

void Inventory::onFlyerClose() {
    const ItemDefinition* item = _bar->examinedItem();
    // Reading an item's flyer need not cost the player the selection, provided that the item is
    // still held. Passing true keeps the flyers from opening again, which would make closing them
    // endless.
    if (item && item->canStillBeUsedAfterExamine && isItemCurrentlyHeld(item->id))
        selectItem(item->id, true);
}

bool Inventory::use(std::string_view itemID, const PointerEvent& event) {
    const ItemDefinition* item = getItem(itemID);
    // An id without a definition counts as not used.
    return item && _pointer->use(*item, event);
}

bool Inventory::offerSelectedItem(const PointerEvent& event) {
    return _pointer->offerSelectedItem(event);
}

void Inventory::open(bool instant) {
    _bar->open(instant);
}

void Inventory::close(bool instant) {
    _bar->close(instant);
}

bool Inventory::isOpen() const {
    return _bar->isOpen();
}

bool Inventory::isTransitioning() const {
    return _bar->isSliding();
}

void Inventory::refresh() {
    _bar->refresh();
}

void Inventory::show() {
    // Changes visibility alone and neither opens nor closes the bar.
    _bar->group().isVisible = true;
}

void Inventory::hide() {
    // `InventoryBar::update` turns this back on in a later frame, unless a location, a cinematic,
    // a photo or an empty bar that hides keeps it from doing so.
    _bar->group().isVisible = false;
}

bool Inventory::isVisible() const {
    return _bar->group().isVisible;
}

void Inventory::toFront() {
    _bar->toFront();
}

float Inventory::getY() const {
    // The group's origin lies on the bar's top edge, so this is that edge, in motion as well as at
    // rest.
    return _bar->group().y;
}

float Inventory::getHeight() const {
    // A closed bar reports 0, though its group keeps its size.
    return isOpen() ? _bar->group().height() : 0;
}

float Inventory::getIconsHeight() const {
    return isOpen() ? _bar->iconsBounds().height() : 0;
}

bool Inventory::isPositionWithinInventory(Point point, bool iconsOnly) const {
    // The wider test covers the whole back, including the gaps between icons and a back that is
    // drawn transparent.
    return iconsOnly ? _bar->iconsBounds().contains(point) : _bar->contains(point);
}

std::optional<int> Inventory::getItemIndexFromID(std::string_view itemID) const {
    return _bar->indexOf(itemID);
}

std::optional<std::string> Inventory::getItemIDFromIndex(int index) const {
    // Places count from 1, so 0 and numbers past the last icon give no id.
    const InventoryIcon* icon = _bar->iconAt(index);
    return icon ? std::optional(icon->item.id) : std::nullopt;
}

std::optional<Bounds> Inventory::getIconBounds(std::string_view itemID) const {
    const InventoryIcon* icon = _bar->iconOf(itemID);
    // Follows the icon itself, so during a drag these bounds are where the icon has been taken,
    // not its place in the bar.
    return icon ? std::optional(icon->contentBounds()) : std::nullopt;
}

bool Inventory::isPrimaryIconBeingDragged() const {
    return _bar->dragged() != nullptr;
}

void Inventory::movePrimaryIconToFront() {
    if (InventoryIcon* icon = _bar->selected())
        icon->toFront();
}

void Inventory::destroyFloatingIcon() {
    if (InventoryIcon* icon = _bar->selected())
        icon->destroyFloatingIcon();
}

void Inventory::sendFloatingIconToFront() {
    // A selected icon has a floating copy only while it is dragged outside the bar's own drawing,
    // hence the second test.
    if (InventoryIcon* icon = _bar->selected(); icon && icon->floatingIcon())
        icon->floatingIcon()->toFront();
}

std::optional<Inventory::DragPosition> Inventory::getDraggingItemPosition() const {
    const InventoryIcon* icon = _bar->dragged();
    // `dragged()` returns an icon only if its grab offset is set, so the offset can be read
    // directly. The position is in the grid's coordinates, unlike the content bounds below.
    return icon ? std::optional(DragPosition{icon->position(), *icon->grabOffset()}) : std::nullopt;
}

std::optional<Bounds> Inventory::getDraggingItemBounds() const {
    const InventoryIcon* icon = _bar->dragged();
    return icon ? std::optional(icon->contentBounds()) : std::nullopt;
}

std::optional<Size> Inventory::getDraggingItemSize() const {
    const InventoryIcon* icon = _bar->selected();
    return icon ? std::optional(icon->size()) : std::nullopt;
}

std::string Inventory::getActionPhrase() const {
    return _phrase->text();
}

void Inventory::destroyIconNameLabel() {
    _phrase->remove();
}

void Inventory::clearPrimaryProp() {
    _phrase->setPrimaryProp(nullptr);
    // Updates the phrase at once instead of leaving the old prop's text up until the next frame.
    _phrase->update();
}

void Inventory::showInventoryIconPopup(const ItemIDs& itemIDs) {
    _popup->show(itemIDs);
}

void Inventory::hideInventoryIconPopup() {
    _popup->hide();
}

} // namespace mivra
