/*
 * Routes pointer events, button events and inventory items to the stages and to the prop under the
 * pointer. Pointer events go to the prop pointer unless the simulator's polygon button is held,
 * when presses add points on the primary window or else the current stage. Items are offered to
 * the live stages from last to first until one takes them. The prop pointer names the primary prop
 * as long as no override is set.
 */
#include "mivra/theatre/Theatre.hpp"

#include "mivra/camera/Camera.hpp"
#include "mivra/chapters/Chapters.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/input/Input.hpp"
#include "mivra/props/Prop.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/PolygonTool.hpp"
#include "mivra/theatre/PropPointer.hpp"

#include <algorithm>
#include <ranges>

namespace mivra {

bool Theatre::input(const PointerEvent& event) {
    if (_isChangingStage || mivra.input->isDisabled() || !_currentStage ||
        _currentStage->getID() == Chapters::cardStageID)
        return false;
    if (!Brondel.Device.isSimulator() || !Brondel.Input.isButtonPressed("createPolygon"))
        return _pointer->input(event);

    Stage& stage = _primaryWindow ? *_primaryWindow : *_currentStage;
    if (event.phase == ButtonState::JustPressed && stage.hasVisual())
        _polygonTool->addPoint(stage, event.position);
    return true;
}

void Theatre::button(const ButtonEvent& event) {
    if (event.state == ButtonState::JustReleased && !mivra.input->isDisabled() && Brondel.Device.isSimulator()) {
        if (event.button == "createPolygon")
            _polygonTool->finish();
        else if (event.button == "reloadCurrentStage" && !mivra.input->isKeyboardDisabled())
            reloadCurrentStage();
    }
    // Scripts hear the event even while input is disabled; only the simulator's shortcuts above
    // depend on that.
    if (Stage* stage = getCurrentStage())
        stage->callScripts(&StageScript::onButton, event);
}

bool Theatre::useItemAtPosition(std::string_view itemID, const PointerEvent& event) {
    // The caller's text may go with the item's icon.
    const std::string item(itemID);
    // Looking up the prop also updates the highlights for this position, so that happens for a
    // camera item too.
    Prop* prop = getPrimaryProp(event.position);
    if (mivra.camera->isCameraItem(item)) {
        mivra.camera->takePhoto();
        return false;
    }
    const ItemTarget target = prop ? ItemTarget{prop, prop->getID()} : ItemTarget{};
    const auto stages = getLiveStages();
    for (Stage* stage : std::views::reverse(stages)) {
        if (stage->useItem(item, target, event)) {
            stage->setFocus(nullptr);
            return true;
        }
    }
    return false;
}

bool Theatre::pickupItem(std::string_view itemID) {
    const auto stages = getLiveStages();
    // any_of stops at the first stage that picks the item up, so later ones are not asked.
    return std::ranges::any_of(std::views::reverse(stages), [&](Stage* stage) { return stage->pickupItem(itemID); });
}

Prop* Theatre::getPrimaryProp() const {
    return _overriddenPrimaryProp ? _overriddenPrimaryProp.get() : _pointer->primaryProp();
}

Prop* Theatre::getPrimaryProp(Point pointer) {
    _pointer->updateHighlights(pointer);
    return getPrimaryProp();
}

void Theatre::setOverriddenPrimaryProp(Prop* prop) {
    _overriddenPrimaryProp = prop;
}

// An override stays in force, so getPrimaryProp can still return a prop after this.
void Theatre::clearPrimaryProp() {
    _pointer->forgetPrimaryProp();
    mivra.inventory->clearPrimaryProp();
}

} // namespace mivra
