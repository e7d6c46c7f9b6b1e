/*
 * Ties a box and a label to a text input that takes the keyboard. The text lives in the input: its
 * events cut it to the limit, and update copies it to the label. Whether the field is selected is
 * read from the engine's keyboard focus, so there is no flag of its own to keep in step.
 */
#include "mivra/frontend/elements/TextField.hpp"

#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/device/Device.hpp"
#include "platform/display/Display.hpp"
#include "platform/input/Input.hpp"

namespace mivra::menu {

namespace {

constexpr float fontSize = 18;
constexpr float keyboardClearance = 130;
constexpr Colour selectedOutline{0.18f, 0.83f, 0.78f};

bool isContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

} // namespace

TextField::TextField(platform::Display& display, Screen& screen, const Params& params)
    : Element(display, screen, Kind::TextField),
      _maxBytes(params.maxCharacters),
      _box(add<platform::Rect>(params.size)),
      _label(addText(*this, {.font = {.size = fontSize}})),
      _input(engine.lifetimes.make<platform::TextInput>()) {
    _label.fillColour = Colour::grey(0);
    // Someone without a mouse must still reach and press the buttons around the field.
    _input->passedKeys = {"left", "right", "up", "down", "space"};
    _userInput = _input->userInput.subscribe([this](platform::TextInput::Phase phase) { onUserInput(phase); });
}

// The subscription goes first, so that giving up the focus cannot call back into onUserInput. The
// input goes after deselect, which has to compare it with the focus.
void TextField::onDestroy() {
    _userInput.reset();
    deselect();
    _input.reset();
    Element::onDestroy();
}

void TextField::select() {
    engine.input.setKeyboardFocus(_input.get());
}

void TextField::deselect() {
    if (isSelected())
        engine.input.setKeyboardFocus(nullptr);
    // Done even without the focus, since the keyboard may have left the field before its closing
    // event arrives here.
    engine.display.root().y = 0;
}

bool TextField::isSelected() const {
    // Without the first test, a field whose input is gone would match an empty focus, null against
    // null.
    return _input && engine.input.keyboardFocus() == _input.get();
}

void TextField::update(float) {
    _box.strokeColour = isSelected() ? selectedOutline : Colour::grey(0.5f);
    _box.strokeWidth = isSelected() || isHighlighted() ? 1 : 0;
    _label.setText(text());
}

bool TextField::input(const PointerEvent& event) {
    Element::input(event);
    if (event.phase == ButtonState::JustPressed && _box.contentBounds().contains(event.position))
        select();
    return false;
}

void TextField::onUserInput(platform::TextInput::Phase phase) {
    using enum platform::TextInput::Phase;
    // Ahead of the return for Android, so that the limit holds on that platform too.
    cutToLimit();
    const brondel::Device& device = Brondel.Device;
    // Android makes room for its keyboard by itself.
    if (device.isAndroid())
        return;
    if (phase == Began && !device.isDesktop() && !device.isWeb())
        engine.display.root().y = -keyboardClearance;
    else if (phase == Submitted || phase == Ended)
        deselect();
}

void TextField::cutToLimit() {
    std::string& typed = _input->text;
    if (!_maxBytes || typed.size() <= *_maxBytes)
        return;
    // The byte at `end` is the first to be dropped. If it continues a UTF-8 character, the cut
    // moves back to that character's first byte: with a limit of 10 and a two-byte character at
    // indices 9 and 10, the text is cut to 9 bytes.
    std::size_t end = *_maxBytes;
    while (end > 0 && isContinuationByte(typed[end]))
        --end;
    typed.resize(end);
}

} // namespace mivra::menu
