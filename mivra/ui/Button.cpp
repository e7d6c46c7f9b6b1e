/*
 * Builds a push button with an optional caption and icon, and turns pointer events into its
 * callbacks. The owner hands events to input: a press highlights the button, calls onPress and
 * takes the focus, which keeps later events coming to it outside its bounds until the release.
 * Highlighting swaps the two colours and, in a radio group, first clears the other buttons.
 */
#include "mivra/ui/Button.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/managers/Fonts.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Text.hpp"

namespace mivra::ui {

namespace {

// The icon's part of the background in each direction: on a button of 80 by 40 it measures 60 by
// 30.
constexpr float iconShare = 0.75f;
constexpr Colour black = Colour::grey(0);
constexpr Colour white = Colour::grey(1);

} // namespace

Button::Button(platform::Display& display, const Context& context, ButtonParams params)
    : Control(display, context, std::move(params.id), {params.width, params.height}),
      _radioGroup(params.group),
      _onPress(std::move(params.onPress)),
      _onRelease(std::move(params.onRelease)) {
    if (params.text)
        _caption = add<platform::Text>(platform::TextOptions{.text = *params.text,
                                                             .font = mivra.fonts->get(params.font),
                                                             .fontSize = params.fontSize,
                                                             .width = params.width,
                                                             .align = platform::TextAlign::Centre});
    if (!params.icon.empty())
        _icon = add<platform::Image>(platform::Path("mivra/assets/" + params.icon), background().size() * iconShare);
    // Runs once the caption and icon are added, so that the mode's filter reaches them as well as
    // the background.
    for (platform::DisplayObject* child : children())
        mivra.applyModeFilter(*child);

    setPosition({params.x, params.y});
    alpha = params.alpha;
    isVisible = params.isVisible;
}

void Button::press() {
    if (_onPress)
        _onPress(getID());
}

void Button::release() {
    if (_onRelease)
        _onRelease(getID());
}

void Button::highlight() {
    // The group may hold this button too, so the loop has to come first: after the lines below it
    // would undo the highlight.
    if (_radioGroup)
        for (platform::DisplayObject* child : _radioGroup->children())
            if (auto* other = dynamic_cast<Button*>(child))
                other->unhighlight();
    Control::highlight();
    setColours(white, black);
}

void Button::unhighlight() {
    Control::unhighlight();
    setColours(black, white);
}

void Button::setColours(Colour back, Colour front) {
    background().fillColour = back;
    // Either handle is empty when the button was made without that part.
    for (platform::Shape* shape : {_caption.get(), _icon.get()})
        if (shape)
            shape->fillColour = front;
}

bool Button::input(const PointerEvent& event) {
    if (!takesPart(event)) {
        unhighlight();
        return false;
    }

    if (Brondel.Settings.get("cursorHighlightOnInterest"))
        Brondel.Cursor.highlight();
    if (event.phase == ButtonState::JustPressed) {
        highlight();
        press();
        isFocus = true;
    } else if (event.phase == ButtonState::Pressed) {
        // A held pointer that slides onto the button highlights it too, but does not call press.
        highlight();
    } else if (event.phase == ButtonState::JustReleased) {
        // The callback runs while the button is still highlighted and in focus; both end after it.
        release();
        unhighlight();
        isFocus = false;
    }
    return true;
}

Button& newButton(const Context& context, ButtonParams params) {
    platform::Group& parent = params.parent ? *params.parent : context.engine.display.root();
    return parent.add<Button>(context, std::move(params));
}

} // namespace mivra::ui
