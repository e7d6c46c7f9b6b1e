/*
 * Draws a caption over an undrawn rectangle that marks the area to press, and turns pointer events
 * into reports of Pressed and Released. The screen keeps track of focus and highlight, and the
 * button adds only its own pressed flag. Each update works out the highlight again from the cursor
 * and the focus, without waiting for an event.
 */
#include "mivra/frontend/elements/Button.hpp"

#include "mivra/frontend/Screen.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/libs/device/Device.hpp"

namespace mivra::menu {

Button::Params Button::leftAligned(std::string id, std::string caption, Font font, std::function<void()> action) {
    return {.id = std::move(id),
            .label = {.text = std::move(caption), .font = std::move(font)},
            .buffer = {4.5f, 0},
            .offset = {2.5f, 0.5f},
            .listener = onRelease(std::move(action))};
}

Button::Button(platform::Display& display, Screen& screen, Params params)
    : Element(display, screen, Kind::Button, std::move(params.id), std::move(params.listener)),
      _back(add<platform::Rect>(Size{})),
      _caption(addText(*this, params.label)),
      _buffer(params.buffer),
      _offset(params.offset) {
    // Not drawn, but still measured for the button's size and for the cursor test.
    _back.isVisible = false;
    _caption.fillColour = style().ink();
    fitToCaption();
    registerPointOfInterest(*this, "button-" + idOrUUID());
}

void Button::fitToCaption() {
    _back.setSize({_caption.width() + _buffer.width, _caption.height() + _buffer.height});
    _caption.setPosition(_offset);
    // Makes the horizontal offset the gap on the left: with leftAligned's buffer of 4.5 and offset
    // of 2.5, x becomes 0.25, which leaves 2.5 on the left and 2 on the right.
    if (_caption.options().align == TextAlign::Left)
        _caption.x -= _buffer.width / 2;
}

void Button::setText(std::string_view text) {
    _caption.setText(text);
    fitToCaption();
}

void Button::update(float) {
    const brondel::Device& device = Brondel.Device;
    const bool holdsFocus = isFocus() && (device.isMobile() || device.isNintendoSwitch() || device.isDesktop());
    const bool isUnderCursor = _back.contentBounds().contains(Brondel.Cursor.getPosition());
    if (isVisible && getScreen().followsCursor() && (isUnderCursor || holdsFocus)) {
        getScreen().setFocus(this);
        highlight();
    } else if (isFocus()) {
        // Losing the focus also unhighlights the button, so the branch below is for a highlight
        // without focus.
        getScreen().setFocus(nullptr);
    } else if (isHighlighted()) {
        unhighlight();
    }
    _caption.fillColour = style().ink(isHighlighted());
}

bool Button::input(const PointerEvent& event) {
    const bool isHit = Element::input(event);
    if (!isPointedAt(event))
        return isHit;

    if (event.phase == ButtonState::JustPressed) {
        press();
    } else if (event.phase == ButtonState::JustReleased && isFocus()) {
        // The press began elsewhere, so it is made up here; otherwise release would find no press
        // and report nothing.
        if (!_isPressed)
            press();
        release();
    }
    return true;
}

void Button::press() {
    _isPressed = true;
    getScreen().setFocus(this);
    getScreen().setHighlightedElement(this);
    report(WidgetEvent::Phase::Pressed);
}

void Button::release() {
    // Clearing the flag before the report keeps a listener that leads back here from causing a
    // second one.
    if (!std::exchange(_isPressed, false))
        return;
    // A press that has lost the focus ends without a Released report.
    if (isFocus())
        report(WidgetEvent::Phase::Released);
    giveUpFocus();
}

} // namespace mivra::menu
