#pragma once

#include "mivra/core/Event.hpp"
#include "platform/display/Group.hpp"

namespace platform {
class Rect;
}

namespace mivra::ui {

/// What the button and the scroll bar share. A control does not listen to input: its owner hands it each event.
class Control : public platform::Group, protected Context {
public:
    const std::string& getID() const { return _id; }

    virtual void highlight() { _isHighlighted = true; }
    virtual void unhighlight() { _isHighlighted = false; }
    bool isHighlighted() const { return _isHighlighted; }

    void enable() { _isDisabled = false; }
    void disable();
    bool isDisabled() const { return _isDisabled; }

    /// True from a press on the control until the release.
    bool isFocus = false;

protected:
    Control(platform::Display& display, const Context& context, std::string id, Size size);

    bool takesPart(const PointerEvent& event) const;
    platform::Rect& background() const { return *_background; }

private:
    std::string _id;
    Handle<platform::Rect> _background;
    bool _isHighlighted = false;
    bool _isDisabled = false;
};

} // namespace mivra::ui
