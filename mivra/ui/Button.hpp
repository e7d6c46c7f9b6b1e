#pragma once

#include "mivra/ui/Control.hpp"

#include <optional>

namespace mivra::ui {

struct ButtonParams {
    using Callback = std::function<void(const std::string& id)>;

    std::string id = {};
    /// On top of everything when there is none.
    platform::Group* parent = nullptr;
    float width = 0;
    float height = 0;
    /// Without one the button has no caption; an empty one still makes it, to be filled in later.
    std::optional<std::string> text = {};
    /// A name that the fonts manager knows.
    std::string font = {};
    float fontSize = 18;
    /// Below "mivra/assets/".
    std::string icon = {};
    float x = 0;
    float y = 0;
    float alpha = 1;
    bool isVisible = true;
    /// A group of buttons of which at most one is highlighted.
    platform::Group* group = nullptr;
    Callback onPress = {};
    Callback onRelease = {};
};

/// A push button, white on black until it is highlighted. A press ends in its release wherever the pointer is let go.
class Button final : public Control {
public:
    Button(platform::Display& display, const Context& context, ButtonParams params);

    void press();
    void release();
    void highlight() override;
    void unhighlight() override;

    /// True when the event is the button's.
    bool input(const PointerEvent& event);

private:
    void setColours(Colour back, Colour front);

    Handle<platform::Group> _radioGroup;
    ButtonParams::Callback _onPress;
    ButtonParams::Callback _onRelease;
    Handle<platform::Shape> _caption;
    Handle<platform::Shape> _icon;
};

Button& newButton(const Context& context, ButtonParams params);

inline Button* findButton(const std::vector<Handle<Button>>& buttons, std::string_view id) {
    for (const auto& button : buttons)
        if (button->getID() == id)
            return button.get();
    return nullptr;
}

} // namespace mivra::ui
