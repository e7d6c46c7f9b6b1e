/*
 * Works the corner buttons of a free-roaming flyer. `input` picks one button and hands it to
 * `operate`, which lets the button judge the event, then turns, resizes or throws away the flyer
 * and reports the release. `turn` and `resize` record a reference at the press and derive each
 * later value from it, so the flyer does not jump when a button is taken.
 */
#include "mivra/flyers/FlyerHandles.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/flyers/Flyer.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/libs/maths/Maths.hpp"
#include "mivra/ui/Button.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace mivra {

using brondel::Maths;

namespace {

struct Corner {
    FlyerButton button;
    std::string_view name;
    Point direction;
};

// `place` multiplies these signs by the distance out from the content's centre. `resize` relies on
// the scale button lying at {-1, 1}, as it reaches for the corner opposite.
constexpr std::array corners{
    Corner{FlyerButton::Close, "close", {1, -1}},
    Corner{FlyerButton::Delete, "delete", {-1, -1}},
    Corner{FlyerButton::Rotate, "rotate", {1, 1}},
    Corner{FlyerButton::Scale, "scale", {-1, 1}},
};

constexpr float buttonShare = 0.1f;

} // namespace

FlyerHandles::FlyerHandles(const Context& context, Flyer& flyer, std::string_view section,
                           std::function<void(FlyerButton)> onButton)
    : Context(context),
      _flyer(flyer),
      _onButton(std::move(onButton)),
      _contentSize(flyer.getContent()->contentBounds().size()) {
    // Measured before the loop, as the buttons added there could widen the group.
    const float side = buttonShare * flyer.getVisual().width();
    for (const Corner& corner : corners) {
        ui::Button& button =
            ui::newButton(context, {.id = std::string(corner.name),
                                    .parent = &flyer.getVisual(),
                                    .width = side,
                                    .height = side,
                                    .icon = fmt::format("images/photoAlbum/button-{}-default.png", corner.name)});
        // Stored under the enum's value, as `get` reads it, not under the table's order.
        _buttons[std::size_t(corner.button)] = button;
        mivra.input->registerPointOfInterest(section, button, fmt::format("flyer-{}-{}", corner.name, flyer.getName()));
    }
}

void FlyerHandles::place() {
    for (const Corner& corner : corners) {
        ui::Button& button = get(corner.button);
        // Half of both sizes sets a button just outside its corner, touching it: content of 300 by
        // 400 and a button of 30 give a reach of 165 by 215.
        const Point reach{(_contentSize.width + button.width()) / 2, (_contentSize.height + button.height()) / 2};
        button.setPosition(_flyer.getContent()->position() + Maths::vectorMultiply(reach, corner.direction));
        button.toFront();
    }
}

bool FlyerHandles::input(const PointerEvent& event) {
    // A release is not cancelled here even if it ends the press, because `operate` needs the
    // button still held to act on it.
    if (event.phase == ButtonState::JustPressed)
        _press = Press(event);
    else if (event.phase != ButtonState::JustReleased && _press && _press->isEndedBy(event))
        letGo();

    // A button that is held keeps the pointer, even as the flyer swings another button beneath it.
    const auto isHeld = [this](const Corner& corner) { return get(corner.button).isFocus; };
    const auto isUnderPointer = [&](const Corner& corner) {
        const ui::Button& button = get(corner.button);
        return button.contentBounds().contains(event.position);
    };
    auto corner = std::ranges::find_if(corners, isHeld);
    if (corner == corners.end())
        corner = std::ranges::find_if(corners, isUnderPointer);
    if (corner == corners.end())
        return false;
    operate(corner->button, event);
    return true;
}

void FlyerHandles::letGo() {
    _press.reset();
    for (const auto& button : _buttons) {
        button->isFocus = false;
        button->unhighlight();
    }
}

void FlyerHandles::operate(FlyerButton which, const PointerEvent& event) {
    ui::Button& button = get(which);
    // Read before `button.input`, which may change the focus. Held before or after is enough, so
    // both the press and the release get through.
    const bool wasHeld = button.isFocus;
    button.input(event);
    if (!wasHeld && !button.isFocus)
        return;

    if (which == FlyerButton::Rotate)
        turn(event);
    else if (which == FlyerButton::Scale)
        resize(event);

    if (event.phase != ButtonState::JustReleased || which == FlyerButton::Scale)
        return;
    if (which != FlyerButton::Rotate)
        _flyer.throwAway();
    if (_onButton)
        _onButton(which);
}

void FlyerHandles::turn(const PointerEvent& event) {
    platform::Group& visual = _flyer.getVisual();
    const float bearing = Maths::angleBetweenVectors(visual.position(), event.position);
    // Pressed at a bearing of 45 with the flyer at 10, the origin is 35 and the rotation remains
    // 10; moving on to 75 turns it to 40.
    if (event.phase == ButtonState::JustPressed)
        _rotationOrigin = bearing - visual.rotation;
    visual.rotation = Maths::normaliseAngle(bearing - _rotationOrigin);
}

void FlyerHandles::resize(const PointerEvent& event) {
    const platform::Group& visual = _flyer.getVisual();
    if (event.phase == ButtonState::JustPressed) {
        // Across the flyer from the button however it is turned, so that pulling outwards always enlarges it.
        const Point diagonal{_contentSize.width * visual.xScale, -_contentSize.height * visual.yScale};
        _scaleAnchor = event.position + Maths::rotatePoint(diagonal, Maths::degToRad(visual.rotation));
        // Scale for each unit of distance from the anchor: 300 by 400 at scale 1 has a diagonal of
        // 500, so 0.002, and a pointer 750 away gives 1.5.
        _scalePerUnit = visual.xScale / Maths::vectorMagnitude(diagonal);
    }
    const float scale = _scalePerUnit * Maths::distanceBetweenVectors(event.position, _scaleAnchor);
    // A pointer right on the anchor would shrink the flyer to nothing, and the next press would
    // divide by a zero diagonal.
    if (scale > 0)
        _flyer.scale(scale);
}

} // namespace mivra
