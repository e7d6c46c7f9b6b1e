#pragma once

#include "platform/base/Object.hpp"
#include "platform/base/Signal.hpp"

#include <string>

namespace platform {

/// One line of editable UTF-8 text. It draws nothing: its owner shows the text. Make it with
/// `engine.lifetimes.make<TextInput>()` and focus it with `engine.input.setKeyboardFocus`.
class TextInput final : public Object {
public:
    enum class Phase { Began, Editing, Submitted, Ended };

    /// The owner may change it at any time; that sends no event.
    std::string text;
    /// Keys that the game still hears while this field has the focus.
    std::vector<std::string> passedKeys;
    /// Enter submits and keeps the focus; Escape gives the focus up.
    Signal<Phase> userInput;

    void type(std::string_view characters);
    void eraseLastCharacter();
};

} // namespace platform
