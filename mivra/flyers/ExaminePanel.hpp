#pragma once

#include "mivra/core/Event.hpp"

namespace platform {
class Group;
class Shape;
} // namespace platform

namespace mivra {

/// The dark panel on which an item's flyers lie, and its close button.
class ExaminePanel : private Context {
public:
    /// Beneath what `parent` holds, and clear of the inventory bar as it stands now.
    ExaminePanel(const Context& context, platform::Group& parent);

    Bounds getBounds() const;
    /// These two are false while it is hidden.
    bool contains(Point point) const;
    bool isOverCloseButton(Point point) const;

    bool isShown() const;
    /// Also raises the close button above the flyers.
    void setShown(bool isShown);
    void highlightCloseButton(bool isHighlighted);

    /// From a press on the close button until the release.
    bool isCloseButtonPressed = false;

private:
    Owned<platform::Shape> _panel;
    Owned<platform::Shape> _closeButton;
};

} // namespace mivra
