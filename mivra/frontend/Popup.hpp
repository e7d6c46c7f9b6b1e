#pragma once

#include "mivra/frontend/Frontend.hpp"
#include "mivra/frontend/Screen.hpp"

namespace mivra::menu {

class Label;
class Popup;

/// Texts are marked. The first button is the refusal, or the only one.
struct PopupParams {
    struct TitleImage {
        /// Below "game/images/frontend/".
        std::string path;
        Size size;
    };

    std::string title = {};
    std::string caption = {};
    std::vector<std::string> buttons = {};
    Size size = {300, 125};
    float cornerRadius = 0;
    /// Colours that are not given are the style's.
    std::optional<Colour> backColour = {};
    std::optional<Colour> strokeColour = {};
    float strokeWidth = 1;
    /// Stands in for a missing title.
    std::optional<TitleImage> titleImage = {};
    float titleOffset = 0;
    std::optional<float> captionFontSize = {};
    /// As a share of the panel's width.
    float captionWidthScale = 1;
    std::optional<Colour> captionColour = {};
    float buttonWidth = 60;
};

/// A modal panel with a title, a caption and a row of buttons, over the menu or over the running game.
class Popup : public Screen {
public:
    Popup(platform::Display& display, const Context& context, std::string name, PopupParams params);

    bool isPopup() const override { return true; }
    void setCallback(Frontend::PopupCallback callback) { _callback = std::move(callback); }
    const Frontend::PopupCallback& getCallback() const { return _callback; }
    /// The text is already translated.
    void setCaption(std::string_view text);

protected:
    void build() override;
    void onShow(const Value& params) override;
    /// A button, counted from 1, was released. Unless overridden, hides the popup and then calls back.
    virtual void choose(int index);
    void callBack(int index);

    const PopupParams _params;
    Handle<platform::DisplayObject> _back;
    Handle<Element> _title;
    Handle<Label> _caption;

private:
    void addPanel();
    void addTitle();
    void addCaption();
    void addButtons();

    Frontend::PopupCallback _callback;
};

} // namespace mivra::menu
