/*
 * Turns presses, moves and releases into selecting, dragging, combining and using items. `input`
 * records the position and the state of the click and passes the event through `route` to the
 * handler for an open or a closed bar, while `update` covers hovering and whatever happens between
 * events. Using an item goes through `useOnce` and `offerOnce`, which keep their outcome in
 * `_click`, so that one click uses an item at most once however many callers ask. A new press
 * starts with a fresh `_click`.
 */
#include "mivra/inventory/ItemPointer.hpp"

#include "mivra/audio/Audio.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/flyers/Flyers.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/inventory/ActionPhrase.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/inventory/InventoryBar.hpp"
#include "mivra/inventory/PickupPopup.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/input/Input.hpp"
#include "mivra/libs/maths/Maths.hpp"
#include "mivra/libs/random/Random.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/messages/Messages.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"

#include <algorithm>

namespace mivra {

using enum brondel::ButtonState;

ItemPointer::ItemPointer(const Context& context, InventoryBar& bar, ActionPhrase& phrase, PickupPopup& popup,
                         const Value& config)
    : Context(context),
      _bar(bar),
      _phrase(phrase),
      _popup(popup),
      _draggingMargin(config["draggingMargin"].real()),
      _invalidUseSounds(config["sounds"]["invalidUse"].texts()),
      _noCombinationText(config["noCombinationText"].text()) {}

bool ItemPointer::isInteractDown() const {
    const brondel::ButtonStates states = Brondel.Input.getButtonStates("interact");
    return states.has(Pressed) || states.has(JustPressed);
}

std::optional<Point> ItemPointer::hoverPosition() const {
    if (Brondel.Device.isDesktop() || Brondel.Device.isWeb())
        return Brondel.Input.getMousePosition();
    if (Brondel.Device.isTV() || Brondel.Device.isConsole())
        return Brondel.Cursor.getPosition();
    // Other devices, such as phones, have no position between touches, so the bar does not follow
    // a pointer there.
    return {};
}

void ItemPointer::update() {
    const brondel::ButtonStates interact = Brondel.Input.getButtonStates("interact");
    const bool isInteractDown = interact.has(Pressed) || interact.has(JustPressed);
    // The frame of the release is left out, so that its event still finds the click's state.
    if (!_click.isFingerDown && !isInteractDown && !interact.has(JustReleased)) {
        _click = {};
        // The release went elsewhere, or came while input was disabled.
        if (InventoryIcon* icon = _bar.dragged())
            icon->putBack();
    }
    const std::optional<Point> pointer = hoverPosition();
    if (!pointer)
        return;
    _bar.followPointer(*pointer);

    // Holding the button away from the icons takes the selected item in hand.
    InventoryIcon* icon = _bar.selected();
    // `holdsItem` means that the press ended with an item selected, and `hasUsedItem` keeps an
    // item that this click has already used from being picked up again.
    if (icon && !icon->isDragged() && _click.holdsItem && !_click.hasUsedItem &&
        Brondel.Input.isButtonPressed("interact") && !_bar.iconsBounds().contains(*pointer))
        drag(*icon, *pointer);
}

void ItemPointer::updateMagnifier() {
    InventoryIcon* icon = _bar.dragged();
    // The flag is updated before the early return below. Its old value shows when magnifying has
    // just ended, so that the zoom is cleared once and not in each frame.
    const bool wasMagnifying = std::exchange(_isMagnifying, icon && icon->item.isMagnifier);
    Stage* stage = mivra.theatre->getCurrentStage();
    if (!stage || Brondel.Device.architectureIsOSX())
        return;
    if (_isMagnifying) {
        // Neither the icon nor its copy may cover the enlarged area. `putBack` makes the icon
        // visible again.
        icon->isVisible = false;
        if (platform::DisplayObject* floating = icon->floatingIcon())
            floating->isVisible = false;
        stage->zoomArea(_position);
    } else if (wasMagnifying) {
        stage->clearZoom();
    }
}

bool ItemPointer::input(const PointerEvent& event) {
    _position = event.position;
    if (event.phase == JustPressed) {
        // A press that came from a button leaves `isFingerDown` false, and `update` then judges
        // the click by the button's state.
        _click = {.isFingerDown = !event.wasFromButton};
        if (InventoryIcon* icon = _bar.dragged())
            icon->putBack();
    } else if (event.phase == JustReleased) {
        _click.isFingerDown = false;
    } else if (_click.isSpent && isInteractDown()) {
        return true;
    }

    // A sliding bar takes nothing, but a drag that made it slide goes on.
    if (_bar.isSliding()) {
        if (_bar.dragged())
            route(event);
        return false;
    }
    if (event.phase == JustPressed && _popup.contains(event.position)) {
        _popup.hide();
        // The press that dismisses the popup does nothing else, and neither does holding it.
        return _click.isSpent = true;
    }
    const bool isConsumed = route(event);
    if (event.phase == JustPressed)
        _click.holdsItem = _bar.selected() != nullptr;
    return isConsumed;
}

bool ItemPointer::route(const PointerEvent& event) {
    // The bar covers whatever is behind it, so no prop is singled out there.
    if (_bar.contains(event.position))
        mivra.theatre->clearPrimaryProp();
    else
        _phrase.setPrimaryProp(mivra.theatre->getPrimaryProp(event.position));
    return _bar.isOpen() ? inputWhileOpen(event) : inputWhileClosed(event);
}

bool ItemPointer::inputWhileOpen(const PointerEvent& event) {
    const Point point = event.position;
    const bool isInBar = _bar.contains(point);
    InventoryIcon* icon = _bar.selected();

    if (icon && event.phase == Released)
        return _click.holdsItem && _phrase.primaryProp() && useSelectedItem(event);
    if (icon && event.phase == JustReleased) {
        // Letting go outside the bar uses the item. Letting go inside it, or clicking the icon in
        // its place, is settled by `releaseInBar`.
        if (icon->isDragged() && !isInBar)
            return useSelectedItem(event);
        if (icon->isDragged() || (_click.grabPoint && icon->contentBounds().contains(point)))
            releaseInBar(*icon);
        // The theatre offers the item to a prop that a click pressed; a click where there is none would otherwise do
        // nothing at all, while the phrase offers the item there and a shut bar's click uses it.
        else if (!isInBar && !_click.grabPoint && !mivra.theatre->getPrimaryProp(point))
            return useSelectedItem(event);
        return false;
    }
    if (isInBar && event.phase == JustPressed)
        return pressInBar(point);

    // Small movements during a click do not start a drag. With a margin of 10 and a press at (100,
    // 100), the pointer at (110, 100) is still clicking, and at (111, 100) it drags.
    const bool hasLeftGrabPoint = event.phase == Pressed && _click.grabPoint &&
                                  brondel::Maths::distanceBetweenVectors(*_click.grabPoint, point) > _draggingMargin;
    if (icon && (icon->isDragged() || hasLeftGrabPoint))
        drag(*icon, point);
    InventoryIcon* under = isInBar ? iconUnder(point) : nullptr;
    // The selected icon has a look of its own and is not hovered as well.
    _bar.setHovered(under == icon ? nullptr : under);
    // With the back switched off, the gaps between icons let the pointer through to the stage.
    return _bar.dragged() || under || (isInBar && Brondel.Settings.get("inventoryBackBarEnabled"));
}

bool ItemPointer::inputWhileClosed(const PointerEvent& event) {
    InventoryIcon* icon = _bar.selected();
    // With the bar shut, a press uses the selected item at once. If something took it, the rest of
    // the hold is swallowed.
    if (icon && event.phase == JustPressed)
        return _click.isSpent = useSelectedItem(event);
    // From here on there is just the drag that outlived the closing of the bar.
    if (!icon || !icon->isDragged())
        return false;

    if (event.phase == JustReleased) {
        useSelectedItem(event);
        // The use may have left the item selected, and a drag that ended outside a closed bar
        // should not leave it in hand. This happens without an event.
        _bar.forgetSelection();
        _phrase.remove();
        return false;
    }
    drag(*icon, event.position);
    // Dragging the item onto the open button brings the bar back, so that it can be dropped on
    // another icon.
    if (const HudButton* button = mivra.hud->getButton("inventory-open"); button && button->atPosition(event.position))
        _bar.open();
    return true;
}

/// The icon in its place there; a dragged one is always under the pointer, and does not count.
InventoryIcon* ItemPointer::iconUnder(Point point) const {
    for (const Handle<InventoryIcon>& icon : _bar.icons())
        if (!icon->isDragged() && icon->contentBounds().contains(point))
            return icon.get();
    return nullptr;
}

bool ItemPointer::pressInBar(Point point) {
    InventoryIcon* icon = iconUnder(point);
    // Pressing a gap lets go of the selection, and so does pressing a selected item that cannot be
    // used on props.
    if (!icon || (icon->isSelected() && icon->item.cantBeUsedOnProps)) {
        _bar.clearSelection();
        return icon || Brondel.Settings.get("inventoryBackBarEnabled");
    }
    if (!icon->isSelected()) {
        _bar.select(*icon);
        icon->wasJustSelected = true;
    }
    // Marks the click as begun on an icon, and is the point that the drag margin and the grab are
    // measured from.
    _click.grabPoint = point;
    return true;
}

void ItemPointer::releaseInBar(InventoryIcon& icon) {
    // Has to be found before `putBack`, which ends the drag and with it the reason to look for a
    // second icon.
    const InventoryIcon* other = icon.isDragged() ? iconUnder(_position) : nullptr;
    icon.putBack();
    if (other) {
        // Without a word, an icon dropped on one that it does not go with would seem not to have been dropped.
        if (!mivra.inventory->combine(icon.item.id, other->item.id) && !_noCombinationText.empty())
            mivra.messages->show(_noCombinationText);
    } else if (!icon.wasJustSelected)
        _bar.clearSelection();
    // With no pointer left on the screen after a touch, a highlight would stay behind.
    if (Brondel.Device.isMobile())
        _bar.setHovered(nullptr);
    _phrase.update();
}

void ItemPointer::drag(InventoryIcon& icon, Point point) {
    if (!icon.item.isDraggable())
        return;
    if (!icon.isDragged())
        icon.grab(_click.grabPoint.value_or(point));
    icon.dragTo(point);

    const bool hidesBar = Brondel.Settings.get("inventoryAutoHideWhenDragging").boolean();
    // A closed or closing bar would take the icon with it, so a copy follows the pointer instead.
    if (hidesBar || !_bar.isOpen())
        icon.floatAt(point);
    // Closes the bar once the icon's centre has risen above its top edge. The icon is being
    // dragged, so `close` leaves the selection in place.
    if (hidesBar && _bar.isOpen() && !_bar.isSliding() && icon.contentBounds().centre().y < _bar.backBounds().yMin)
        _bar.close();
}

// Needs a selected icon. The drag ends before the item is used, so whatever the use does to the
// bar meets an icon that is back at home.
bool ItemPointer::useSelectedItem(const PointerEvent& event) {
    InventoryIcon& icon = *_bar.selected();
    icon.putBack();
    if (icon.item.cantBeUsedOnProps)
        return false;
    const bool wasTaken = useOnce(icon.item, event);
    if (_bar.isOpen())
        _bar.refresh();
    return wasTaken;
}

bool ItemPointer::offerSelectedItem(const PointerEvent& event) {
    if (const InventoryIcon* icon = _bar.selected(); icon && !_bar.contains(event.position))
        return offerOnce(icon->item, event);
    // An earlier use in this click may already have closed the bar or cleared the selection, so
    // the answer kept from then is given, or false if there was no offer.
    return _click.wasTaken.value_or(false);
}

bool ItemPointer::offerOnce(const ItemDefinition& item, const PointerEvent& event) {
    if (!_click.wasTaken) {
        // Set before the theatre is called, so that if the call leads back here, it gets false
        // instead of offering the item a second time.
        _click.wasTaken = false;
        // An item whose flyer is on the screen is being read and is not offered to props.
        const bool isBeingExamined = std::ranges::any_of(
            item.examine, [&](const std::string& name) { return mivra.flyers->isFlyerVisible(name); });
        _click.wasTaken = !isBeingExamined && mivra.theatre->useItemAtPosition(item.id, event);
    }
    return *_click.wasTaken;
}

bool ItemPointer::use(const ItemDefinition& item, const PointerEvent& event) {
    // Forgets the current click, so a use asked for directly is not held back by one that the
    // click has already made.
    _click = {};
    return useOnce(item, event);
}

bool ItemPointer::useOnce(const ItemDefinition& item, const PointerEvent& event) {
    // A second call in the same click changes nothing and repeats the first one's answer.
    if (std::exchange(_click.hasUsedItem, true))
        return _click.wasTaken.value_or(false);
    if (Stage* stage = mivra.theatre->getCurrentStage())
        stage->clearZoom();
    // A magnifier counts as taken even if no prop accepts it, but the offer comes first and is
    // made in either case.
    const bool wasTaken = offerOnce(item, event) || item.isMagnifier;
    if (item.cantBeUsedOnProps)
        return true;
    if (item.isMagnifier)
        pressThroughMagnifier(event.position);

    if (wasTaken) {
        // Both steps are instant, so a bar that stays open is laid out anew without a slide or an
        // event.
        _bar.close(true);
        if (Brondel.Settings.get("inventoryStayOpenOnValidUse") && mivra.inventory->hasItemsForDisplay())
            _bar.open(true);
    } else {
        if (Brondel.Settings.get("inventoryDeselectItemOnInvalidUse"))
            _bar.clearSelection();
        // An empty list yields no cue, and the failed use is then silent.
        if (const std::string* cue = Brondel.Random.fromList(_invalidUseSounds))
            mivra.audio->play(*cue);
    }
    mivra.theatre->clearPrimaryProp();
    return wasTaken;
}

void ItemPointer::pressThroughMagnifier(Point point) {
    // With nothing selected, `offerSelectedItem` falls back on `wasTaken`, which is false during
    // the replayed press, so the theatre sees a plain click on what lies under the glass. Setting
    // it to true afterwards makes later questions in this click find the item taken.
    _bar.clearSelection();
    _click.wasTaken = false;
    mivra.theatre->input({.position = point, .phase = JustPressed});
    mivra.theatre->input({.position = point, .phase = JustReleased});
    _click.wasTaken = true;
}

} // namespace mivra
