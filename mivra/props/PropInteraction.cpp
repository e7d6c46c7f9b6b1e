// How a prop answers the pointer, and how it is put in and out of reach.

#include "mivra/audio/Audio.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/messages/Messages.hpp"
#include "mivra/props/HotspotOverlay.hpp"
#include "mivra/props/Prop.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"

namespace mivra {

void Prop::show() {
    if (!_visual)
        return;
    _visual->isVisible = true;
    setPointOfInterest(true);
}

void Prop::hide() {
    if (!_visual)
        return;
    _visual->isVisible = false;
    setPointOfInterest(false);
}

// Reads the visual's own flag, so a hidden parent group does not count.
bool Prop::isVisible() const {
    return _visual && _visual->isVisible;
}

void Prop::markAsScenery(bool isScenery) {
    _isScenery = isScenery;
    _params.set("isScenery", isScenery);
    setPointOfInterest(!isScenery);
}

bool Prop::blocksInput() const {
    return _params["blocksInput"].boolean();
}

// The UUID sets apart props that share an ID. Registering and removing must give the same string,
// or the point stays behind.
std::string Prop::pointOfInterestID() const {
    return "prop-" + _id + "-" + _uuid;
}

void Prop::registerPointOfInterest() {
    if (_visual)
        mivra.input->registerPointOfInterest(_stage->getPOISection(), *_visual, pointOfInterestID());
}

void Prop::setPointOfInterest(bool isOne) {
    if (!rules.tracksPointOfInterest || !_visual)
        return;
    if (isOne)
        registerPointOfInterest();
    else
        mivra.input->removePointOfInterest(_stage->getPOISection(), pointOfInterestID());
}

// The test for destruction comes first, so a destroyed prop keeps its flag as it is. Repeated
// calls stop at the flag, so the hooks run once per highlight.
void Prop::highlight(Point point) {
    if (isDestroyed() || std::exchange(_isHighlighted, true))
        return;
    if (getHotspot() && mivra.isDebugEnabled())
        _overlay = std::make_unique<HotspotOverlay>(*this);
    _stage->refresh();
    onHighlight();
    callScripts(&PropScript::onHighlight, point);
}

// Here the flag is cleared first, even for a destroyed prop.
void Prop::unhighlight() {
    if (!std::exchange(_isHighlighted, false) || isDestroyed())
        return;
    _overlay.reset();
    _stage->refresh();
    onUnhighlight();
    callScripts(&PropScript::onUnhighlight);
}

void Prop::press(Point point) {
    if (isDestroyed() || std::exchange(_isPressed, true))
        return;
    _isBeingTouched = false;
    callScripts(&PropScript::onPress, point);
    // A script's onPress may have destroyed the prop.
    if (!isDestroyed())
        onPress(point);
    playSound("onPress");
}

void Prop::touch(Point point, const PointerEvent& event) {
    if (!_isPressed)
        return;
    _isBeingTouched = true;
    callScripts(&PropScript::onTouch, point, event);
}

void Prop::release(Point point) {
    if (!_isPressed || isDestroyed())
        return;
    callScripts(&PropScript::onRelease, point);
    onRelease(point);
    playSound("onRelease");
    // Cleared before act, which may change the stage, and after the hooks, which still see the
    // prop as pressed.
    _isPressed = _isBeingTouched = false;
    if (!isDestroyed())
        act();
}

void Prop::playSound(std::string_view occasion) {
    if (const auto cue = _params["sounds"][occasion].optionalText())
        mivra.audio->play(*cue);
}

// Takes the first case that applies: a prop with a stage and a description changes the stage and
// shows no text. The description comes from its own field, so setDescription counts, while the
// rest comes from the definition.
void Prop::act() {
    if (const auto stageName = _params["stage"].optionalText()) {
        mivra.theatre->changeStage(*stageName);
    } else if (const Value& window = _params["window"]) {
        mivra.theatre->openWindow(window["name"].text(), WindowParams::from(window));
    } else if (const Value& items = _params["inventoryID"]) {
        // With "key" and "map" listed and the key already taken, just the map is picked up, and
        // still as one of several. The prop goes away even if nothing was left to take.
        for (const std::string& item : items.texts())
            if (!mivra.inventory->hasItemBeenPickedUp(item))
                pickUp(item, items.isList());
        hide();
        disable();
    } else if (_description) {
        mivra.messages->show(Messages::parse(_description));
    }
}

void Prop::pickUp(const std::string& itemID, bool isOneOfSeveral) {
    mivra.inventory->pickupItem(itemID, false, {}, isOneOfSeveral);
    // Called after the inventory has been told of the item.
    _stage->callScripts(&StageScript::onItemPickup, itemID);
}

} // namespace mivra
