#pragma once

#include "mivra/hints/HintRow.hpp"
#include "mivra/ui/Scrolling.hpp"

namespace mivra {

/// The title and the scrolling list of hint rows. While it shows, it takes every pointer event that reaches it.
class HintPanel final : private Context {
public:
    HintPanel(const Context& context, const Value& config);

    void setVisible(bool isVisible);
    bool isVisible() const { return _group->isVisible; }
    void update(float dt);
    bool input(const PointerEvent& event);

    /// Starts a new list, in the current colours and font and for the current screen.
    void clear();
    HintRow& addRow(const HintStep& step);
    /// A list as long as the last keeps its scroll position.
    void finishList();

    const std::vector<Handle<HintRow>>& rows() const { return _rows; }
    float getHeightOfHints() const;

private:
    void createTitle();
    void sayNothingIsLeft();
    void placeRows();
    void scrollTo(float y);
    float marginBelowJump() const;
    void click(Point point);
    HintRow* rowAt(Point point) const;

    std::string _fontName;
    float _draggingMargin;
    HintRowStyle _style;
    /// Not drawn; a click outside it closes the panel, and so does any click while no step is listed.
    Bounds _area;
    Owned<platform::Group> _group;
    Owned<platform::Group> _title;
    Handle<platform::Group> _list;
    std::vector<Handle<HintRow>> _rows;
    std::size_t _previousRowCount = 0;
    /// Where the list stands when it is scrolled to its top.
    float _topBound = 0;
    ui::Fling _fling;
    /// The row on which the current press began.
    Handle<HintRow> _pressedRow;
};

} // namespace mivra
