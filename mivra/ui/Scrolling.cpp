/*
 * Works out how far a list should scroll for the wheel, the stick, a navigation jump or a drag.
 * The functions for the first three return an amount for the caller to apply. Fling follows one
 * drag: grab starts it, follow gives the list's position under the pointer, and glide, run once a
 * frame, measures the speed during the drag and afterwards spends it against friction.
 */
#include "mivra/ui/Scrolling.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/flags/Flags.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/input/Input.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "platform/display/Display.hpp"

#include <algorithm>
#include <cmath>

namespace mivra::ui {

namespace {

constexpr float stickDeadZone = 0.1f;
/// How much the latest frame counts in the speed of a drag. Not every frame brings news of the pointer.
constexpr float latestFrameWeight = 0.5f;

void holdCursor(const Context& context, bool isHeld) {
    constexpr std::string_view flag = "cursor-manuallyScrolling";
    // The flag is written only when it changes, as stickScroll comes here on each call.
    if (context.mivra.flags->get(flag).boolean() != isHeld)
        context.mivra.flags->set(flag, isHeld);
}

} // namespace

float wheelScroll(const Context& context) {
    const brondel::Foundation& Brondel = context.Brondel;
    if (!Brondel.Device.isDesktop() && !Brondel.Device.isWeb())
        return 0;
    // Gives 1, 0 or -1; both directions in the same frame cancel out.
    const int notches =
        Brondel.Input.wasButtonJustPressed("scrollUp") - Brondel.Input.wasButtonJustPressed("scrollDown");
    const float speed = Brondel.Settings.get("mouseScrollSpeed").real();
    return float(notches) * (Brondel.Settings.get("mouseInvertY") ? -speed : speed);
}

float stickScroll(const Context& context, float dt) {
    brondel::Foundation& Brondel = context.Brondel;
    if (!Brondel.Device.isNintendoSwitch())
        return 0;
    const brondel::Settings& settings = Brondel.Settings;
    const auto stick = settings.get("accessibilityLeftHanded") ? brondel::ThumbStick::Left : brondel::ThumbStick::Right;
    const float tilt = Brondel.Input.getStickValues(stick).y;
    const bool isTilted = std::abs(tilt) > stickDeadZone;
    // Comes before the early return, so that a stick back at rest also lowers the flag.
    holdCursor(context, isTilted);
    if (!isTilted)
        return 0;

    Brondel.Cursor.hide();
    const float sensitivity = settings.get("inputSecondaryJoystickSensitivity").real(1);
    // Without inversion, a tilt of 0.5 at sensitivity 1 over a dt of 16 gives -8.
    return (settings.get("inputInvertY") ? tilt : -tilt) * sensitivity * dt;
}

void endStickScroll(const Context& context) {
    holdCursor(context, false);
}

float scrollToJump(const Context& context, float marginAbove, float marginBelow) {
    const auto& jump = context.mivra.input->getCurrentPOIPosition();
    if (!jump)
        return 0;

    if (jump->position.y < 0) {
        brondel::Cursor& cursor = context.Brondel.Cursor;
        if (!context.mivra.shouldCursorBeHidden())
            cursor.setPosition(cursor.getPosition() + Point{0, marginAbove});
        // A target at -30 with a margin of 20 gives 50, which brings it to 20.
        return marginAbove - jump->position.y;
    }
    const float overshoot = jump->position.y - context.engine.display.contentHeight();
    // At a content height of 600, a target at 650 with a margin of 20 gives -70, which brings it
    // to 580. A target already in view gives 0.
    return overshoot > 0 ? -overshoot - marginBelow : 0;
}

Fling::Feel Fling::Feel::parse(const Value& config) {
    const Feel defaults;
    return {config["friction"].real(defaults.friction), config["slippyness"].real(defaults.slippyness)};
}

void Fling::grab(const PointerEvent& event, float listY) {
    _drag = Drag{Press(event), listY};
    halt();
}

// Needs a grab first, since it reads the drag unchecked. The travel is measured from the press and
// not summed up, so a missed event causes no drift.
float Fling::follow(const PointerEvent& event) {
    _drag->travel = event.position.y - _drag->press.position.y;
    return _drag->listY + _drag->travel;
}

void Fling::push(float speed) {
    // A push the same way keeps the faster speed, and one the other way replaces it: at a speed of
    // 3, a push of 2 leaves 3 and a push of -1 gives -1.
    if (speed != 0)
        _speed = speed > 0 ? std::max(speed, _speed) : std::min(speed, _speed);
}

float Fling::glide(float dt) {
    if (!_drag) {
        const float distance = _speed * dt;
        // The loss is capped at the speed itself, so friction brings the list to rest and cannot
        // turn it back.
        _speed -= std::copysign(std::min(std::abs(_speed), _feel.friction * dt), _speed);
        return distance;
    }
    // Timed by frames and not by events, since a mouse reports each position twice.
    if (dt > 0) {
        // The travel since the last timed frame; 0 if the pointer has not moved since.
        const float step = _drag->travel - std::exchange(_drag->timedTravel, _drag->travel);
        // With a slippyness of 1, a step of 32 in a dt of 16 takes the speed from 0 to 1, and a
        // following frame without movement to 0.5, so one empty frame does not kill the fling.
        _speed = std::lerp(_speed, _feel.slippyness * step / dt, latestFrameWeight);
    }
    // During a drag, follow already places the list, so there is no distance to add.
    return 0;
}

} // namespace mivra::ui
