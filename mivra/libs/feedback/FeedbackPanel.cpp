#include "mivra/libs/feedback/FeedbackPanel.hpp"

#include "mivra/libs/maths/Maths.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Text.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/TextInput.hpp"

namespace brondel {
namespace {

using Rgba = platform::Colour;

void setColours(platform::Shape& shape, Rgba fill, Rgba outline) {
    shape.fillColour = fill;
    shape.strokeColour = outline;
    shape.strokeWidth = 1;
}

} // namespace

FeedbackPanel::FeedbackPanel(platform::Display& display, platform::Engine& engine, const FeedbackOptions& options,
                             std::function<void(int)> onRating)
    : Group(display),
      _engine(engine),
      _onRating(std::move(onRating)),
      _input(engine.lifetimes.make<platform::TextInput>()) {
    const Size panel{0.35f * display.contentWidth(), 0.9f * display.contentHeight()};
    setPosition({0.6f * panel.width, display.contentCentre().y});
    isVisible = false;
    setColours(add<platform::Rect>(panel), Rgba::grey(0, 0.95f), Rgba::grey(1, 0.5f));

    const Bounds textArea = addTextArea(panel);
    const Bounds buttons = addButtons(panel, options.buttonCount);
    const Size thumbnail = display.contentSize() * 0.1f;
    _screenshot = add<platform::Rect>(thumbnail);
    _screenshot->setPosition({textArea.xMax - thumbnail.width / 2, buttons.yMin - thumbnail.height});

    _input->passedKeys = options.activationKeys;
    _typing = _input->userInput.subscribe([this](platform::TextInput::Phase) { userInput(); });
}

void FeedbackPanel::open(const platform::Path& screenshot) {
    isVisible = true;
    toFront();
    _screenshot->setFill(screenshot);
    _presses.emplace(_engine.events, contentBounds(), [this](Point start) { rate(start); });
    _engine.input.setKeyboardFocus(_input.get());
}

void FeedbackPanel::close() {
    isVisible = false;
    _screenshot->setFill({});
    _presses.reset();
    if (_engine.input.keyboardFocus() == _input.get())
        _engine.input.setKeyboardFocus(nullptr);
}

const std::string& FeedbackPanel::text() const {
    return _input->text;
}

void FeedbackPanel::onDestroy() {
    _presses.reset();
    _typing.reset();
    _input.reset();
    Group::onDestroy();
}

Bounds FeedbackPanel::addTextArea(Size panel) {
    auto& title = add<platform::Text>(platform::TextOptions{.text = "Feedback", .fontSize = 18});
    title.y = (title.height() - panel.height) / 2;

    const Size size{0.9f * panel.width, 0.4f * panel.height};
    auto& area = add<platform::Rect>(size);
    area.y = title.y + title.height() + size.height / 2;
    setColours(area, Rgba::grey(1, 0.25f), Rgba::grey(1));

    _typed = add<platform::Text>(platform::TextOptions{.fontSize = 12, .width = size.width - 6, .height = size.height});
    _typed->y = area.y;
    return Bounds::around(area.position(), size);
}

Bounds FeedbackPanel::addButtons(Size panel, int count) {
    const float diameter = 0.9f * panel.width / static_cast<float>(std::max(count, 1));
    const Point centre{0, panel.height / 2 - 0.6f * diameter};
    for (int rating = 1; rating <= count; ++rating) {
        const Point at = centre + Point{1.1f * diameter * static_cast<float>(2 * rating - count - 1) / 2, 0};
        _buttons.emplace_back(add<platform::Circle>(diameter / 2))->setPosition(at);

        auto& label =
            add<platform::Text>(platform::TextOptions{.text = std::to_string(rating), .fontSize = diameter / 2});
        label.setPosition(at);
        label.fillColour = Rgba::grey(0);
    }
    return Bounds::around(centre, {panel.width, diameter});
}

/// A key that toggles the panel is no part of the message.
void FeedbackPanel::userInput() {
    for (const std::string& key : _input->passedKeys)
        if (key.size() == 1)
            std::erase(_input->text, key.front());
    _typed->setText(_input->text);
}

void FeedbackPanel::rate(Point point) {
    for (std::size_t i = 0; i < _buttons.size(); ++i)
        if (Maths::pointInCircle(contentToLocal(point), _buttons[i]->position(), _buttons[i]->radius))
            return _onRating(static_cast<int>(i) + 1);
}

} // namespace brondel
