/*
 * Turns pointer events into highlights, presses, drags and releases on props. input() moves the
 * highlight and then visits the usable stages from the top down; a visit settles on one target
 * prop, tells the scripts, and hands over to press() or release(). _primary is the prop the
 * pointer is concerned with, while _holds remembers what was pressed and by which touch. press()
 * sets a prop's isFocus and letGo() clears it, and while the primary prop has it, the highlight
 * cannot pass to another.
 */
#include "mivra/theatre/PropPointer.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/flyers/Flyers.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/props/Hotspot.hpp"
#include "mivra/props/Prop.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/display/Group.hpp"

#include <algorithm>
#include <ranges>

namespace mivra {

namespace {

constexpr float debugDragAlpha = 0.5f;

bool canBeHit(const Prop& prop) {
    return !prop.isDisabled() && !prop.isScenery() && prop.isVisible();
}

// scan() and visit() convert positions through the stage's visual, so a stage without one must be
// kept from both.
bool isUsable(const Stage& stage) {
    return stage.hasVisual() && !stage.markedForRemoval();
}

template <class Hook, class... Args>
void tellPropScripts(Stage& stage, Hook hook, Args&... args) {
    for (Prop* prop : stage.getProps())
        prop->callScripts(hook, args...);
}

} // namespace

// NOLINTNEXTLINE(performance-unnecessary-value-param): each visit writes its target into this copy.
bool PropPointer::input(PointerEvent event) {
    if (!event.phase)
        dropLostHolds();
    // A press keeps the primary prop that earlier events settled; failing one, visit() looks for a
    // prop at the position.
    if (event.phase != ButtonState::JustPressed)
        updateHighlights(event.position);

    Theatre& theatre = *mivra.theatre;
    bool isConsumed = false;
    if (isCoveredByFlyer(event.position)) {
        theatre.clearPrimaryProp();
    } else {
        // A visit's scripts may mark a lower stage for removal, so isUsable is asked right before
        // each visit. An event that one stage consumes still goes on to the stages below.
        const auto stages = theatre.getLiveStages();
        for (Stage* stage : std::views::reverse(stages))
            if (isUsable(*stage))
                isConsumed |= visit(*stage, event);
    }

    if (event.phase == ButtonState::JustReleased) {
        theatre.clearPrimaryProp();
        if (const Stage* window = theatre.getPrimaryWindow(); window && !window->pointInBounds(event.position))
            theatre.closePrimaryWindow();
    }
    return isConsumed;
}

void PropPointer::updateHighlights(Point position) {
    // The scan passes such a prop by, so it would stay primary and take a click anywhere.
    if (_primary && !_primary->isFocus && !canBeHit(*_primary))
        forgetPrimaryProp();

    // The invisible back button takes what is pressed in its zone only where there is somewhere to go back to
    // (`Hud::pressPreviousStageZone`); elsewhere, such as in a room, the press belongs to the scene.
    const bool isInBackZone = !mivra.theatre->getPreviousStageName().empty() &&
                              Brondel.Settings.get("hudInvisibleBackButtonEnabled").boolean() &&
                              mivra.hud->getPreviousStageZoneBounds().contains(position);
    // With canHit false the scan still runs, but then it can only take highlights away.
    const bool canHit = !isInBackZone && !isCoveredByFlyer(position);
    const Stage* window = mivra.theatre->getPrimaryWindow();
    for (Stage* stage : mivra.theatre->getLiveStages())
        if (isUsable(*stage) && (!window || stage == window))
            scan(*stage, position, canHit);
}

// Walks from the topmost prop down and stops at the first whose hotspot contains the point. Props
// passed on the way are unhighlighted, and the stage's scripts hear of it on every scan, whether
// or not the prop was highlighted. Those beneath the hit are left to highlight(), which deals with
// the former primary prop.
void PropPointer::scan(Stage& stage, Point position, bool canHit) {
    const Point local = stage.getVisual().contentToLocal(position);
    const Stage::Props props = stage.getProps();
    for (Prop* prop : std::views::reverse(props)) {
        if (!canBeHit(*prop))
            continue;
        if (canHit && prop->getHotspot() && prop->getHotspot()->contains(local)) {
            highlight(stage, *prop, position);
            return;
        }
        // A held prop stays primary after the pointer has left its hotspot, so that its release
        // still finds it.
        if (prop == _primary.get() && !prop->isFocus)
            _primary = {};
        prop->unhighlight();
        stage.callScripts(&StageScript::onPropUnhighlight, *prop);
    }
}

void PropPointer::highlight(Stage& stage, Prop& prop, Point position) {
    if (_primary && _primary->isFocus)
        return;
    if (_primary.get() != &prop)
        unhighlightPrimaryProp();
    _primary = prop;
    prop.highlight(position);
    stage.callScripts(&StageScript::onPropHighlight, prop, position);
}

// The target is the stage's focus, else the primary prop, else whatever lies at the position. The
// primary prop may belong to another stage than the one visited, which is why press() and
// release() ask the prop for its home.
bool PropPointer::visit(Stage& stage, PointerEvent& event) {
    Prop* target = stage.getFocus() ? stage.getFocus() : _primary.get();
    if (!target)
        target = stage.getPropAtPosition(stage.getVisual().contentToLocal(event.position));
    if (!target || !target->getVisual())
        return false;

    Prop& prop = *target;
    _primary = prop;
    event.target = prop.getVisual();
    const bool isBlocking = prop.blocksInput();
    if (event.phase && !mivra.isDebugEnabled()) {
        stage.callScripts(&StageScript::onStageTouch, event);
        prop.touch(event.position, event);
        stage.callScripts(&StageScript::onPropTouch, prop, event);
        tellPropScripts(stage, &PropScript::onPropTouch, prop, event);
    }
    // The touch hooks may have taken the visual away, and the steps below need it.
    if (!event.phase || !prop.getVisual())
        return isBlocking;

    const Hold* hold = holdOn(prop);
    // If touch 3 holds the prop, a release by touch 5 leaves it alone, whereas an event without an
    // ID matches any hold.
    const bool isOwnTouch = hold && (!event.id || event.id == hold->touchID);
    if (event.phase == ButtonState::JustPressed) {
        if (!event.id || !isOwnTouch)
            press(stage, prop, event);
    } else if (isOwnTouch && event.phase != ButtonState::Pressed) {
        return release(stage, prop, event) || isBlocking;
    } else if (isOwnTouch && mivra.isDebugEnabled()) {
        // Reckoned from the alpha at the press, so that repeated moves do not fade the prop
        // further: 0.8 stays at 0.4.
        prop.visual().alpha = hold->alpha * debugDragAlpha;
        // A prop at (100, 50) pressed at (90, 45) has the offset (10, 5); with the pointer at
        // (200, 80) it goes to (210, 85).
        prop.visual().setPosition(event.position + hold->grabOffset);
    }
    return isBlocking;
}

void PropPointer::press(Stage& stage, Prop& prop, const PointerEvent& event) {
    // Drops an earlier hold first, so that a prop has one entry at most and holdOn() finds the
    // latest.
    letGo(prop);
    _holds.push_back({prop, event.id, prop.getPosition() - event.position, prop.visual().alpha});
    prop.isFocus = true;

    Stage& home = prop.getStage();
    Stage* window = mivra.theatre->getPrimaryWindow();
    if (mivra.isDebugEnabled()) {
        home.setFocus(&prop);
    } else if (!window || window->pointInBounds(event.position)) {
        prop.press(event.position);
        if (prop.isDestroyed())
            return;
        home.callScripts(&StageScript::onPropPress, prop, event.position);
        tellPropScripts(stage, &PropScript::onPropPress, prop, event.position);
    } else if (&home != window) {
        // The press was outside the modal window and on another stage's prop: it closes the window
        // and does not press the prop.
        mivra.theatre->closeWindow(*window);
    }
}

// Needs a hold on the prop, which visit() has checked. The selected item is offered first; if it
// is taken, the prop's own release and its hooks are left out and the event counts as consumed.
bool PropPointer::release(Stage& stage, Prop& prop, const PointerEvent& event) {
    const float alpha = holdOn(prop)->alpha;
    Stage& home = prop.getStage();
    const Stage* window = mivra.theatre->getPrimaryWindow();
    bool isItemTaken = false;
    if (mivra.isDebugEnabled()) {
        home.setFocus(nullptr);
        prop.visual().alpha = alpha;
    } else if (prop.isPressed() && (!window || &home == window)) {
        isItemTaken = mivra.inventory->offerSelectedItem(event);
        if (!isItemTaken && !prop.isDestroyed()) {
            prop.release(event.position);
            home.callScripts(&StageScript::onPropRelease, prop, event.position);
            tellPropScripts(stage, &PropScript::onPropRelease, prop, event.position);
            putUnusedItemAway();
        }
    }
    letGo(prop);
    return isItemTaken;
}

void PropPointer::putUnusedItemAway() {
    Inventory& inventory = *mivra.inventory;
    const auto itemID = inventory.getCurrentlySelectedItemID();
    if (!itemID || !Brondel.Settings.get("inventoryDeselectItemOnInvalidUse"))
        return;
    // An item marked cantBeUsedOnProps stays selected; one without a definition is put away.
    if (const ItemDefinition* item = inventory.getItem(*itemID); !item || !item->cantBeUsedOnProps)
        inventory.deselectCurrentlySelectedItem();
    inventory.refresh();
}

void PropPointer::letGo(Prop& prop) {
    prop.isFocus = false;
    std::erase_if(_holds, [&](const Hold& hold) { return !hold.prop || hold.prop.get() == &prop; });
}

// The button is up, yet a prop is still held: the release went to something else, the HUD say. Unless a script has the
// prop in focus, it must not wait for the next click.
void PropPointer::dropLostHolds() {
    // letGo() erases from _holds, so the loop runs over a copy. A hold with a touch ID is kept, as
    // it ends with its own touch.
    for (const Hold& hold : std::vector(_holds))
        if (hold.prop && !hold.touchID && hold.prop->getStage().getFocus() != hold.prop.get())
            letGo(*hold.prop);
}

// The result points into _holds and is good only until press() or letGo() changes the vector.
const PropPointer::Hold* PropPointer::holdOn(const Prop& prop) const {
    const auto found = std::ranges::find(_holds, &prop, [](const Hold& hold) { return hold.prop.get(); });
    return found == _holds.end() ? nullptr : &*found;
}

void PropPointer::unhighlightPrimaryProp() {
    if (_primary)
        _primary->unhighlight();
}

// Empties _primary before unhighlight() runs, so that nothing called from there still finds the
// prop as primary.
void PropPointer::forgetPrimaryProp() {
    if (Prop* prop = std::exchange(_primary, {}).get())
        prop->unhighlight();
}

// While the current stage has a prop in focus, flyers do not count as covering, so the pointer
// still reaches that prop.
bool PropPointer::isCoveredByFlyer(Point position) const {
    const Stage* stage = mivra.theatre->getCurrentStage();
    return !(stage && stage->getFocus()) && mivra.flyers->pointInBounds(position);
}

} // namespace mivra
