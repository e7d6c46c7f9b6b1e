#pragma once

#include "mivra/Context.hpp"
#include "mivra/inventory/Items.hpp"
#include "platform/display/Group.hpp"

namespace mivra {

/// One item's tile in the bar: its looks, and its way out of the bar and back while it is dragged.
class InventoryIcon final : public platform::Group, private Context {
public:
    /// The radius of an icon's corners, as a share of its side.
    static constexpr float cornerShare = 0.1f;

    InventoryIcon(platform::Display& display, const Context& context, const ItemDefinition& item, Point home,
                  float size);

    const ItemDefinition& item;
    /// Selected by a press of its own, so that another click on it does not deselect it.
    bool wasJustSelected = false;

    void highlight() { setHighlighted(true); }
    void unhighlight() { setHighlighted(false); }
    bool isHighlighted() const { return _isHighlighted; }
    /// The look and the mark alone; `InventoryBar::select` has the effects.
    void setSelected(bool isSelected);
    bool isSelected() const { return _isSelected; }
    void hideBorder() { setBorderShown(false); }
    void showBorder() { setBorderShown(true); }

    /// Starts a drag, holding the icon at that point of the screen, or as near to it as the icon reaches.
    void grab(Point point);
    void dragTo(Point point);
    /// Carries on the drag of the icon that this one replaces.
    void takeOverDrag(const InventoryIcon& other);
    /// Ends the drag, at home.
    void putBack();
    bool isDragged() const { return _grabOffset.has_value(); }
    const std::optional<Point>& grabOffset() const { return _grabOffset; }

    /// A copy outside the bar stands in for the icon, so that the bar can close under the drag.
    void floatAt(Point point);
    void destroyFloatingIcon();
    platform::DisplayObject* floatingIcon() const { return _floatingIcon.get(); }

private:
    void onDestroy() override;
    void setHighlighted(bool isHighlighted);
    void setBorderShown(bool isShown);
    void refreshLook();

    Point _home;
    float _size;
    Handle<platform::Shape> _back;
    Handle<platform::Shape> _frame;
    Handle<platform::DisplayObject> _examineIcon;
    Owned<platform::DisplayObject> _floatingIcon;
    std::optional<Point> _grabOffset;
    bool _isSelected = false;
    bool _isHighlighted = false;
};

} // namespace mivra
