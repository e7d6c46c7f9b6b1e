#pragma once

#include "mivra/frontend/elements/Label.hpp"
#include "platform/input/TextInput.hpp"

namespace mivra::menu {

/// One line of typed text. Where a keyboard would cover it, the whole picture moves up while it is being edited.
class TextField final : public Element {
public:
    struct Params {
        Size size;
        /// In bytes; the text is cut between characters.
        std::optional<std::size_t> maxCharacters = {};
    };

    TextField(platform::Display& display, Screen& screen, const Params& params);

    const std::string& text() const { return _input->text; }
    void select();
    void deselect();
    bool isSelected() const;

    void update(float dt) override;
    bool input(const PointerEvent& event) override;

private:
    void onDestroy() override;
    void onUserInput(platform::TextInput::Phase phase);
    void cutToLimit();

    std::optional<std::size_t> _maxBytes;
    platform::Rect& _box;
    platform::Text& _label;
    Owned<platform::TextInput> _input;
    Subscription _userInput;
};

} // namespace mivra::menu
