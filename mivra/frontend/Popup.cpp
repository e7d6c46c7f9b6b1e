/*
 * Lays out a panel, an optional title, a caption and a row of buttons once, from the parameters
 * kept at construction. Positions inside the popup are relative to the panel's middle, with y
 * growing downwards. Colours and the place on the screen are set afresh by onShow, so they follow
 * changes between two showings. A released button goes through choose, which hides the popup and
 * passes the button's number to the callback.
 */
#include "mivra/frontend/Popup.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/frontend/elements/Button.hpp"
#include "mivra/frontend/elements/Label.hpp"
#include "mivra/frontend/elements/Picture.hpp"
#include "mivra/ui/Overlays.hpp"
#include "platform/display/Display.hpp"

namespace mivra::menu {

Popup::Popup(platform::Display& display, const Context& context, std::string name, PopupParams params)
    : Screen(display, context, std::move(name)), _params(std::move(params)) {}

void Popup::setCaption(std::string_view text) {
    // The label is made by build, at the first show, so the caption can be replaced only after
    // that.
    _caption->setText(text);
}

void Popup::build() {
    addPanel();
    addTitle();
    addCaption();
    addButtons();
}

void Popup::onShow(const Value&) {
    const Colours& colours = style().getColours();
    platform::Shape& panel = *_back->asShape();
    panel.fillColour = ui::inColourMode(*this, _params.backColour.value_or(colours.panel));
    panel.strokeColour = ui::inColourMode(*this, _params.strokeColour.value_or(colours.edge));
    setPosition(engine.display.contentCentre());
}

void Popup::choose(int index) {
    // Hiding comes first, because a popup that the callback shows would otherwise be hidden again
    // at once.
    mivra.frontend->hidePopup();
    callBack(index);
}

void Popup::callBack(int index) {
    // A copy, since the callback may show this popup again with another.
    if (const Frontend::PopupCallback callback = _callback)
        callback({index});
}

void Popup::addPanel() {
    // A question dims whatever it interrupts, in a window of any shape.
    if (!_params.buttons.empty())
        add<platform::Rect>(fullPictureSize * 4).fillColour = Colour::grey(0, 0.55f);
    auto& panel = add<platform::Rect>(_params.size, _params.cornerRadius);
    panel.strokeWidth = _params.strokeWidth;
    _back = panel;
}

void Popup::addTitle() {
    // The panel's upper edge plus the offset: the default height of 125 and no offset give -62.5.
    const float top = -_params.size.height / 2 + _params.titleOffset;
    if (!_params.title.empty()) {
        const Font font = style().font("screenTitle") * 0.75f;
        _title = newElement<Label>({.text = _params.title, .font = font, .colour = style().getColours().primary});
        // A label's y is its middle, so a whole height below top leaves half a height free above
        // the text. The picture below adds only half its height and so starts exactly at top.
        _title->y = top + _title->height() * (style().isDyslexic() ? 0.75f : 1);
    } else if (const auto& image = _params.titleImage) {
        _title = newElement<Picture>({.path = image->path, .size = image->size, .x = 0.f, .y = top});
        _title->y += image->size.height / 2;
    }
}

void Popup::addCaption() {
    Font font = style().hasFont("screenText") ? style().font("screenText", 1) : style().font("screenTitle", 1) * 0.5f;
    // The factor of 1 passed to font() above turns off its own scaling, so that the dyslexic font
    // is scaled here alone, for a configured size and a given one alike.
    font.size = _params.captionFontSize.value_or(font.size) * (style().isDyslexic() ? 0.7f : 1);
    _caption = newElement<Label>({.text = _params.caption,
                                  .font = font,
                                  .width = _params.size.width * _params.captionWidthScale,
                                  .align = TextAlign::Centre,
                                  .colour = _params.captionColour});
}

void Popup::addButtons() {
    const int count = int(_params.buttons.size());
    for (int index = 1; index <= count; ++index) {
        auto& button = newElement<Button>({.id = std::to_string(index),
                                           .label = {.text = _params.buttons[std::size_t(index - 1)],
                                                     .font = style().font("button") * 0.75f,
                                                     .width = _params.buttonWidth,
                                                     .align = TextAlign::Centre},
                                           .offset = {0, 0.5f},
                                           .listener = onRelease([this, index] { choose(index); })});
        // Spreads the row evenly about the middle: at a width of 60, two buttons land at -30 and
        // 30, three at -60, 0 and 60.
        button.x = _params.buttonWidth * (float(index) - float(count + 1) / 2);
        // Leaves half a button's height free between the button and the panel's lower edge.
        button.y = _params.size.height / 2 - button.height();
    }
}

} // namespace mivra::menu
