/*
 * Turns two sticks into one cursor step for the frame. The sticks are swapped for left-handed
 * play, tested against the dead zone, scaled by their sensitivities and added; inversion and dt
 * come last.
 */
#include "mivra/core/StickSteering.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/input/Input.hpp"
#include "mivra/libs/maths/Maths.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/photoAlbum/PhotoAlbum.hpp"

namespace mivra {

namespace {

using brondel::ThumbStick;

constexpr float deadZone = 0.1f;

Point directionOfPad(const brondel::Input& input) {
    // With both directions held the first wins, so left beats right and up beats down.
    const auto axis = [&](std::string_view less, std::string_view more) {
        return input.isButtonPressed(less) ? -1.f : input.isButtonPressed(more) ? 1.f : 0.f;
    };
    return {axis("navigation-left", "navigation-right"), axis("navigation-up", "navigation-down")};
}

} // namespace

std::optional<Point> steerBySticks(const Context& context, float dt) {
    // The binding goes by position, so these names must follow the order of the members in
    // Context.
    const auto& [engine, Brondel, mivra] = context;
    const brondel::Input& input = Brondel.Input;
    const brondel::Settings& settings = Brondel.Settings;

    Point primary = input.getStickValues(ThumbStick::Left);
    Point secondary = input.getStickValues(ThumbStick::Right);
    if (settings.get("accessibilityLeftHanded"))
        std::swap(primary, secondary);
    // Done after the swap, so that the pad replaces whichever stick is the secondary one.
    if (input.isButtonPressed("manualCursorMovement"))
        secondary = directionOfPad(input);

    const float primaryDistance = brondel::Maths::vectorMagnitude(primary);
    const float secondaryDistance = brondel::Maths::vectorMagnitude(secondary);
    if (primaryDistance < deadZone && secondaryDistance < deadZone)
        return {};

    Point speed;
    // Each stick is tested alone, so that the drift of a resting one is not added: with 0.05 and
    // 0.6, only the 0.6 counts.
    if (primaryDistance > deadZone)
        speed += primary * settings.get("inputPrimaryJoystickSensitivity").real(1);
    if (secondaryDistance > deadZone)
        speed += secondary * settings.get("inputSecondaryJoystickSensitivity").real(1);
    const bool isDrawing = mivra.photoAlbum->hasCanvas() &&
                           input.getButtonState(input.getAction("interact").front()) == ButtonState::Pressed;
    if (isDrawing)
        speed = speed / 2;
    return Point{settings.get("inputInvertX") ? -speed.x : speed.x, settings.get("inputInvertY") ? -speed.y : speed.y} *
           dt;
}

} // namespace mivra
