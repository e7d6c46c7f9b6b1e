/*
 * Draws an upright bar with a thumb and turns drags into values. A press on the bar takes the
 * focus, held events then move the thumb and report through onMove, and a release gives the focus
 * up. Calling set moves the thumb without reporting.
 */
#include "mivra/ui/ScrollBar.hpp"

#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"

namespace mivra::ui {

ScrollBar::ScrollBar(platform::Display& display, const Context& context, ScrollBarParams params)
    : Control(display, context, std::move(params.id), {params.width, params.height}),
      _onMove(std::move(params.onMove)),
      _slider(add<platform::Rect>(Size{params.width * 0.8f, params.height * 0.1f})) {
    _slider->fillColour.a = 0.25f;
    _slider->strokeColour.a = 0.5f;
    _slider->strokeWidth = 1;

    setPosition({params.x, params.y});
    alpha = params.alpha;
    isVisible = params.isVisible;
}

void ScrollBar::set(float value) {
    _value = value;
    // Measured from the bar's centre: with a bar of 200 and a thumb of 20, 0 gives -90, -0.25
    // gives -45 and -1 gives 90.
    _slider->y = (background().height() - _slider->height()) * (std::abs(value) - 0.5f);
}

bool ScrollBar::input(const PointerEvent& event) {
    if (!takesPart(event))
        return false;

    if (event.phase == ButtonState::JustPressed) {
        isFocus = true;
    } else if (event.phase.value_or(ButtonState::Pressed) != ButtonState::Pressed) {
        isFocus = false;
    } else if (const Bounds track = background().contentBounds(); isFocus && track.height() > 0) {
        set(-std::clamp((event.position.y - track.yMin) / track.height(), 0.0f, 1.0f));
        if (_onMove)
            _onMove(*_value);
    }
    return true;
}

ScrollBar& newScrollBar(const Context& context, ScrollBarParams params) {
    platform::Group& parent = params.parent ? *params.parent : context.engine.display.root();
    return parent.add<ScrollBar>(context, std::move(params));
}

} // namespace mivra::ui
