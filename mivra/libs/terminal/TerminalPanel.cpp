/*
 * Draws a dark strip with the typed line under the history, fed by a text input that takes the
 * keyboard while the panel has focus. Input events reach userInput(), which mirrors the text or,
 * on submission, hands it to the callback. The panel stores no history of its own and shows the
 * lines it is given.
 */
#include "mivra/libs/terminal/TerminalPanel.hpp"

#include "platform/display/Display.hpp"
#include "platform/display/Text.hpp"
#include "platform/input/Input.hpp"
#include "platform/input/TextInput.hpp"

#include <algorithm>

namespace brondel {

using platform::TextInput;

TerminalPanel::TerminalPanel(platform::Display& display, platform::Engine& engine, const TerminalOptions& options,
                             std::function<void(const std::string&)> onSubmit)
    : Group(display),
      _keyboard(engine.input),
      _onSubmit(std::move(onSubmit)),
      _toggleKey(options.toggleKey),
      _height(options.size * display.contentHeight()),
      _input(engine.lifetimes.make<TextInput>()) {
    x = display.contentCentre().x;
    auto& back = add<platform::Rect>(Size{display.contentWidth(), _height});
    // Half the height puts the top edge at 0. A content height of 400 and a size of 0.35 give a
    // strip 140 high, centred at 70.
    back.y = _height / 2;
    back.fillColour = platform::Colour::grey(0, 0.75f);

    _output = addLine(_height, options.textSize);
    _history = addLine(_height - 1.25f * options.textSize, options.textSize);
    _history->alpha = 0.5f;

    // The toggle key has to get past the focused input, or the terminal could not be closed with
    // it.
    _input->passedKeys = {_toggleKey};
    _typing = _input->userInput.subscribe(
        [this](TextInput::Phase phase) { userInput(phase == TextInput::Phase::Submitted); });
}

void TerminalPanel::showHistory(const std::deque<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines)
        text += '\n' + line;
    // The font has no glyph for a tab.
    std::ranges::replace(text, '\t', ' ');
    _history->setText(text);
}

void TerminalPanel::setFocused(bool isFocused) {
    // Focus is given up only if this panel's input holds it, so another field that has taken it
    // since keeps it.
    if (isFocused || _keyboard.keyboardFocus() == _input.get())
        _keyboard.setKeyboardFocus(isFocused ? _input.get() : nullptr);
}

void TerminalPanel::onDestroy() {
    // The subscription ends before the input that it listens to is destroyed.
    _typing.reset();
    _input.reset();
    Group::onDestroy();
}

void TerminalPanel::userInput(bool isSubmitted) {
    // A toggle key such as "#" would also be typed as text, so it is taken out. A named key such
    // as "tab" is longer than one character and needs no such step.
    if (_toggleKey.size() == 1)
        std::erase(_input->text, _toggleKey.front());
    _output->setText(isSubmitted ? "" : _input->text);
    // Last of all, because the command may close this panel.
    if (isSubmitted)
        _onSubmit(std::exchange(_input->text, {}));
}

platform::Text& TerminalPanel::addLine(float bottom, float textSize) {
    auto& line =
        add<platform::Text>(platform::TextOptions{.fontSize = textSize, .width = 0.95f * display().contentWidth()});
    // The line is held by its bottom edge, so a history of several lines grows upwards, away from
    // the typed line.
    line.anchorY = 1;
    line.y = bottom;
    return line;
}

} // namespace brondel
