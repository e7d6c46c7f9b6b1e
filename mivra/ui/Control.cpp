/*
 * Gives a control its outlined background and decides which pointer events concern it: those
 * within its bounds, or anywhere while it has the focus, unless it is disabled or destroyed.
 */
#include "mivra/ui/Control.hpp"

#include "platform/display/Shapes.hpp"

namespace mivra::ui {

Control::Control(platform::Display& display, const Context& context, std::string id, Size size)
    : Group(display), Context(context), _id(std::move(id)), _background(add<platform::Rect>(size)) {
    _background->fillColour = Colour::grey(0);
    _background->strokeColour = Colour::grey(1, 0.25f);
    _background->strokeWidth = 1;
}

void Control::disable() {
    _isDisabled = true;
    // The call is virtual, so a Button gets its plain colours back too.
    unhighlight();
}

bool Control::takesPart(const PointerEvent& event) const {
    return !_isDisabled && !isDestroyed() && (isFocus || contentBounds().contains(event.position));
}

} // namespace mivra::ui
