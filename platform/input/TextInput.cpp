/*
 * Edits the text for whoever has the typing, and announces edits through userInput.
 */
#include "platform/input/TextInput.hpp"

namespace platform {

void TextInput::type(std::string_view characters) {
    // Control characters are dropped; the bytes of multi-byte characters pass.
    for (const char byte : characters)
        if (static_cast<unsigned char>(byte) >= ' ')
            text += byte;
    userInput(Phase::Editing);
}

void TextInput::eraseLastCharacter() {
    if (text.empty())
        return;
    const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
    // Removes the continuation bytes before the lead byte, so "é" loses both its bytes.
    while (text.size() > 1 && isContinuation(text.back()))
        text.pop_back();
    text.pop_back();
    userInput(Phase::Editing);
}

} // namespace platform
