#pragma once

#include "mivra/Context.hpp"
#include "platform/display/Group.hpp"

namespace mivra {

/// One button of the HUD, drawn from the theme's "button-<name>-default.png" and "button-<name>-over.png".
class HudButton final : public platform::Group {
public:
    /// A theme may give a button a base, which goes into `bases` so that it stays put when the button moves.
    HudButton(platform::Display& display, const Context& context, std::string name, std::string_view themeFolder,
              platform::Group& bases);

    const std::string name;

    void press() { setPressed(true); }
    void release() { setPressed(false); }
    bool isPressed() const { return _isPressed; }
    /// Whether the button is visible or not.
    bool atPosition(Point point) const { return contentBounds().contains(point); }
    /// Moves the base to where the button is.
    void affixBase();
    /// Shows the base exactly while the button shows.
    void refreshBase();
    float iconHeight() const { return _default->height(); }

private:
    void setPressed(bool isPressed);

    Handle<platform::Shape> _back;
    Handle<platform::DisplayObject> _default;
    Handle<platform::DisplayObject> _over;
    Handle<platform::DisplayObject> _base;
    bool _isPressed = false;
};

} // namespace mivra
