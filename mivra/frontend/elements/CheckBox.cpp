/*
 * Shows an outlined square with a smaller filled one inside while the value is on. A release over
 * the box toggles it if it holds the focus, and each change passes through setValue, which keeps
 * the mark and the listener in step with the value.
 */
#include "mivra/frontend/elements/CheckBox.hpp"

#include "platform/display/Shapes.hpp"

namespace mivra::menu {

namespace {

constexpr float outlineWidth = 1;

Size square(float side) {
    return {side, side};
}

} // namespace

// At the default size of 10 the inner square is 0.75 * 10 - 1 = 6.5 wide.
CheckBox::CheckBox(platform::Display& display, Screen& screen, Params params)
    : Element(display, screen, Kind::CheckBox, std::move(params.id), std::move(params.listener)),
      _box(add<platform::Rect>(square(params.size))),
      _check(add<platform::Rect>(square(0.75f * params.size - outlineWidth))) {
    _box.fillColour.a = 0;
    _box.strokeWidth = outlineWidth;
    // Needs both squares to exist, and calls for a report while the constructor is still running.
    setValue(std::move(params.checked));
    const std::string suffix = params.index ? "-" + std::to_string(*params.index) : "";
    registerPointOfInterest(_box, "checkBox-" + idOrUUID() + "-" + getUUID() + suffix);
}

void CheckBox::setValue(Value value) {
    _value = std::move(value);
    _check.isVisible = isChecked();
    report(WidgetEvent::Phase::ValueChanged, _value);
}

void CheckBox::update(float) {
    _box.strokeColour = _check.fillColour = style().ink(isHighlighted());
}

bool CheckBox::input(const PointerEvent& event) {
    const bool isHit = Element::input(event);
    if (!isPointedAt(event)) {
        giveUpFocus();
        return isHit;
    }

    if (event.phase == ButtonState::JustPressed) {
        report(WidgetEvent::Phase::Pressed);
    } else if (event.phase == ButtonState::JustReleased && isFocus()) {
        giveUpFocus();
        setValue(!isChecked());
        // Reported after the change, so a listener to Released finds the new value.
        report(WidgetEvent::Phase::Released);
    }
    return true;
}

} // namespace mivra::menu
