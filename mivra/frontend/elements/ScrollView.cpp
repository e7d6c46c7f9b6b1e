#include "mivra/frontend/elements/ScrollView.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/flags/Flags.hpp"
#include "mivra/frontend/Screen.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/input/Input.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/ui/Overlays.hpp"
#include "platform/display/Display.hpp"

#include <algorithm>
#include <cmath>

namespace mivra::menu {

namespace {

constexpr float startOffset = 40;
/// The room left above the list's start and below its end.
constexpr float endMargin = 50;
/// The share of a drag's step that becomes speed.
constexpr float slipperiness = 0.35f;
constexpr float friction = 0.1f;
/// The speed that a notch of the wheel gives, for each unit of the player's scroll speed.
constexpr float wheelPush = 0.1f;
constexpr float stickDeadZone = 0.1f;
constexpr std::string_view stickScrollingFlag = "cursor-manuallyScrolling";

} // namespace

ScrollView::ScrollView(platform::Display& display, Screen& screen, Params)
    : Element(display, screen, Kind::ScrollView) {
    y = startOffset;
}

void ScrollView::addRow(platform::DisplayObject& row) {
    insert(row);
    _listHeight.reset();
}

float ScrollView::clamp(float offset) const {
    if (!_listHeight)
        _listHeight = height();
    return std::max(std::min(offset, endMargin), engine.display.contentHeight() - *_listHeight - endMargin);
}

void ScrollView::scrollBy(float distance) {
    y = clamp(y + distance);
    _speed = 0;
}

void ScrollView::update(float dt) {
    followWheel();
    if (Brondel.Device.isNintendoSwitch())
        followStick(dt);
    if (!_drag && !getScreen().getManuallySelectedIndex())
        glide(dt);
    y = clamp(y);
}

void ScrollView::followWheel() {
    const float push = ui::wheelScroll(*this) * wheelPush;
    if (push != 0)
        _speed = push > 0 ? std::max(push, _speed) : std::min(push, _speed);
}

void ScrollView::followStick(float dt) {
    const brondel::Settings& settings = Brondel.Settings;
    const auto stick = settings.get("accessibilityLeftHanded") ? brondel::ThumbStick::Left : brondel::ThumbStick::Right;
    const float tilt = Brondel.Input.getStickValues(stick).y;
    const bool isTilted = std::abs(tilt) > stickDeadZone;
    if (!mivra.flags->is(stickScrollingFlag, isTilted))
        mivra.flags->set(stickScrollingFlag, isTilted);
    if (!isTilted)
        return;
    y += (settings.get("inputInvertY") ? tilt : -tilt) * settings.get("inputSecondaryJoystickSensitivity").real(1) * dt;
    Brondel.Cursor.hide();
}

void ScrollView::glide(float dt) {
    y += _speed * dt;
    _speed -= std::clamp(_speed, -friction, friction);
}

bool ScrollView::input(const PointerEvent& event) {
    if (event.phase == ButtonState::JustPressed && contentBounds().contains(event.position)) {
        _drag = {event.position.y, y};
        manuallyScrolling = true;
        _speed = 0;
        getScreen().setManuallySelectedIndex({});
    } else if (_drag && event.phase.value_or(ButtonState::Pressed) == ButtonState::Pressed) {
        const float target = _drag->listY + event.position.y - _drag->pointerY;
        _speed = (target - y) * slipperiness;
        y = clamp(target);
    }
    return false;
}

void ScrollView::endPress() {
    if (std::exchange(_drag, {}))
        manuallyScrolling = false;
    // While this flag is set the cursor cannot be moved, and a hidden list would never clear it.
    if (mivra.flags->get(stickScrollingFlag))
        mivra.flags->set(stickScrollingFlag, false);
}

} // namespace mivra::menu
