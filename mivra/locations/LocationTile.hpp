#pragma once

#include "mivra/Context.hpp"
#include "platform/display/Group.hpp"

namespace mivra {

struct Location;

/// One place on the map. A locked one shows nothing of itself, and is disabled.
class LocationTile final : public platform::Group, private Context {
public:
    struct Style {
        Size frame;
        Size badge;
        std::string font;
    };

    /// The dyslexia-friendly font runs wide, so the map shows it smaller.
    static constexpr float dyslexicTextScale = 0.7f;

    LocationTile(platform::Display& display, const Context& context, const Location& location, const Style& style);

    /// None for a locked location.
    const std::optional<std::string>& getLocationID() const { return _locationID; }
    platform::Shape& getFrame() const { return *_frame; }
    /// The outline that marks the choice of the navigation actions.
    void setSelected(bool isSelected);

    void press() { _isPressed = true; }
    void release() { _isPressed = false; }
    bool isPressed() const { return _isPressed; }
    void highlight() { _border->isVisible = true; }
    void unhighlight() { _border->isVisible = false; }
    bool isHighlighted() const { return _border->isVisible; }
    void enable() { _isDisabled = false; }
    void disable() { _isDisabled = true; }
    bool isDisabled() const { return _isDisabled; }

private:
    void reveal(const Location& location, const Style& style);
    void addBadge(std::string_view name, const Style& style);

    Handle<platform::Shape> _frame;
    Handle<platform::DisplayObject> _border;
    std::optional<std::string> _locationID;
    bool _isPressed = false;
    bool _isDisabled = false;
};

} // namespace mivra
