#pragma once

#include "mivra/core/Event.hpp"
#include "mivra/hints/HintStep.hpp"
#include "platform/display/Group.hpp"

namespace platform {
class Text;
}

namespace mivra {

namespace ui {
class Button;
}

/// What all rows of one list have in common.
struct HintRowStyle {
    Size header;
    float gap = 0;
    Size solutionImage;
    std::string font;
    /// For the arrow, which is not read, and so keeps its shape whatever font the player reads in.
    std::string signFont;
    Colour black;
    Colour white;
    Colour highlight;
};

/// One step in the hint panel: a header that opens to show the nudge, and under that a solution to be revealed.
/// Its origin is the middle of its top edge.
class HintRow final : public platform::Group, private Context {
public:
    static constexpr std::string_view section = "hints";

    HintRow(platform::Display& display, const Context& context, const HintStep& step, HintRowStyle style);

    const HintStep& step;

    void open();
    /// Hides the solution again, too.
    void close();
    void toggle() { _isOpen ? close() : open(); }
    bool isOpen() const { return _isOpen; }
    void revealSolution();
    void hideSolution();
    void toggleSolution() { _isSolutionRevealed ? hideSolution() : revealSolution(); }
    bool isSolutionRevealed() const { return _isSolutionRevealed; }
    void markAsComplete();
    bool isMarkedAsComplete() const { return _isComplete; }

    /// Highlights what lies under the pointer; nothing for none.
    void hover(std::optional<Point> pointer);
    bool isHighlighted() const { return _isHighlighted; }
    /// Toggles the solution or the whole row, by where the point lies.
    void click(Point point);
    /// True when the event is the pop-out button's.
    bool offerToPopOutButton(const PointerEvent& event);

    float getHeight(bool open) const;
    /// As much of the row as shows, on the screen.
    Bounds getContentBounds() const;

private:
    platform::Text& addText(platform::Group& parent, std::string_view markedText, float heightShare, float width = 0);
    platform::Shape& addPanel(platform::Group& parent, Size size, float top);
    void createHeader();
    void createBody();
    float createSolution(float top);
    void refreshSolution();
    void popOut();

    HintRowStyle _style;
    Handle<platform::Shape> _header;
    Handle<platform::Text> _status;
    Handle<platform::Text> _arrow;
    /// Made when the row is first opened.
    Handle<platform::Group> _body;
    Handle<platform::Text> _nudge;
    Handle<platform::Shape> _bodyPanel;
    Handle<platform::Shape> _solution;
    Handle<platform::Text> _revealLabel;
    Handle<ui::Button> _popOutButton;
    bool _isOpen = false;
    bool _isSolutionRevealed = false;
    bool _isHighlighted = false;
    bool _isComplete = false;
};

} // namespace mivra
