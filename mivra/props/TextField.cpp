/*
 * Joins a visible label, a platform text input and a list of listeners into one editable field.
 * Typing arrives through the `_typing` subscription, which exists only while the field has the
 * focus, and goes through `setText`, so typed and assigned texts obey the same limit. `submit`
 * ends in `clearFocus`, so listeners hear `Submitted` before `Ended`.
 */
#include "mivra/props/TextField.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/props/visuals/TextFieldVisual.hpp"
#include "platform/input/Input.hpp"

namespace mivra::props {

namespace {

TextFieldVisual& partsOf(const TextField& field) {
    return static_cast<TextFieldVisual&>(field.visual());
}

bool continuesCharacter(char byte) {
    // UTF-8 continuation bytes have the form 10xxxxxx.
    return (byte & 0xc0) == 0x80;
}

} // namespace

void TextField::addListener(Listener listener) {
    if (listener)
        _listeners.push_back(std::move(listener));
}

void TextField::notify(const Event& event) {
    // Iterates over a copy, because a listener may add another one, and asks before each call
    // whether an earlier listener has destroyed the field.
    for (const Listener& listener : std::vector(_listeners))
        if (!isDestroyed())
            listener(event);
}

std::string TextField::limited(std::string_view text) const {
    // The size is counted in bytes and must stay below the limit: with a limit of 5, "abcde"
    // becomes "bcde". Continuation bytes left at the front go too, so a character of several bytes
    // is dropped whole.
    if (const Value& limit = getParams()["visual"]["maxCharacters"]; limit.isNumber())
        while (!text.empty() && (std::ssize(text) >= limit.integer() || continuesCharacter(text.front())))
            text.remove_prefix(1);
    return std::string(text);
}

void TextField::setText(std::string_view text) {
    const std::string kept = limited(text);
    partsOf(*this).label.setText(kept);
    // The input gets the shortened text as well, or the next key would edit the text from before
    // the cut.
    partsOf(*this).input.text = kept;
    notify({Phase::Editing, kept});
}

std::string TextField::getText() const {
    return partsOf(*this).label.text();
}

void TextField::appendText(std::string_view text) {
    const std::string oldText = getText();
    setText(oldText + std::string(text));
    // The second `Editing` event of an append, after the one from `setText`. Its text is read
    // back, so it shows what the limit left.
    notify({.phase = Phase::Editing, .text = getText(), .newCharacters = std::string(text), .oldText = oldText});
}

void TextField::submit() {
    notify({Phase::Submitted});
    clearFocus();
}

void TextField::userInput(Phase phase) {
    if (phase == Phase::Began)
        notify({Phase::Began});
    else if (phase == Phase::Editing)
        setText(partsOf(*this).input.text);
    else
        submit();
}

void TextField::setSize(float fontSize) {
    partsOf(*this).label.setFontSize(fontSize);
}

float TextField::getSize() const {
    return partsOf(*this).label.fontSize();
}

void TextField::setTextColor(Colour colour) {
    partsOf(*this).box.strokeColour = partsOf(*this).label.fillColour = colour;
}

void TextField::setFocus() {
    _typing.reset();
    engine.input.setKeyboardFocus(nullptr);
    notify({Phase::Began});
    // Checked only now, since the listeners have just run and may have taken the visual away.
    if (!getVisual())
        return;

    mivra.input->disableKeyboard();
    platform::TextInput& input = partsOf(*this).input;
    _typing = input.userInput.subscribe([this](Phase phase) { userInput(phase); });
    engine.input.setKeyboardFocus(&input);
}

void TextField::clearFocus() {
    _typing.reset();
    // The focus is taken away only if this field's input holds it, so another field keeps the
    // keyboard.
    if (getVisual() && engine.input.keyboardFocus() == &partsOf(*this).input)
        engine.input.setKeyboardFocus(nullptr);
    mivra.input->enableKeyboard();
    notify({Phase::Ended});
}

void TextField::onDestroy() {
    // Must precede the base class's clean-up, because giving up the focus needs the visual's
    // input.
    clearFocus();
    Prop::onDestroy();
}

} // namespace mivra::props
