#pragma once

#include "mivra/frontend/Element.hpp"
#include "mivra/ui/Scrolling.hpp"

namespace mivra::menu {

/// A long list that is moved up and down by dragging, the wheel or a stick, and glides to a halt. It consumes no
/// input, so that the controls in its rows hear it too.
class ScrollView final : public Element {
public:
    struct Params {};

    ScrollView(platform::Display& display, Screen& screen, Params);

    /// The row is already in its place, and keeps its size from now on.
    void addRow(platform::DisplayObject& row);
    /// The nearest offset that keeps the list on the screen.
    float clamp(float offset) const;
    /// Moves the list down and stops it there.
    void scrollBy(float distance);

    void update(float dt) override;
    bool input(const PointerEvent& event) override;
    void endPress() override;

    /// Set for the length of a drag.
    bool manuallyScrolling = false;

private:
    ui::Fling _fling;
    /// Measured when first needed, since that visits every row.
    mutable std::optional<float> _listHeight;
};

} // namespace mivra::menu
