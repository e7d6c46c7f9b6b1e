#pragma once

#include "mivra/props/Prop.hpp"
#include "platform/input/TextInput.hpp"

namespace mivra::props {

/// A box that takes the keyboard when it is pressed.
class TextField final : public Prop {
public:
    using Phase = platform::TextInput::Phase;

    /// The texts come with `Editing` only, and the last two only for what was appended.
    struct Event {
        Phase phase;
        std::string text = {};
        std::string newCharacters = {};
        std::string oldText = {};
    };
    using Listener = std::function<void(const Event&)>;

    using Prop::Prop;

    void addListener(Listener listener);

    /// A text that reaches the definition's "maxCharacters" loses its first character.
    void setText(std::string_view text);
    std::string getText() const;
    void clearText() { setText({}); }
    void appendText(std::string_view text);
    /// Tells the listeners, and gives up the keyboard.
    void submit();

    void setSize(float fontSize);
    float getSize() const;
    /// Of the text and the frame.
    void setTextColor(Colour colour);

    /// While the field has the keyboard, keys drive no actions of the game.
    void setFocus();
    void clearFocus();

private:
    void onPress(Point) override { setFocus(); }
    void onDestroy() override;
    void userInput(Phase phase);
    void notify(const Event& event);
    std::string limited(std::string_view text) const;

    std::vector<Listener> _listeners;
    Subscription _typing;
};

} // namespace mivra::props
