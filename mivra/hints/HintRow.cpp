/*
 * One step of the hint list: a header that is there from the start, and a body with the nudge and
 * the solution that is built when the row first opens. Two flags, open and revealed, hold the
 * state, and refreshSolution() turns them into what is visible and what can be reached by keys, so
 * it has to follow each change of either. The panel passes in clicks and hovers and uses the
 * heights given here to place the rows.
 */
#include "mivra/hints/HintRow.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/flyers/Flyer.hpp"
#include "mivra/flyers/PopOut.hpp"
#include "mivra/hints/Hints.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/maths/Maths.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/managers/Language.hpp"
#include "mivra/ui/Button.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Text.hpp"

#include <fmt/core.h>

namespace mivra {

namespace {

constexpr float cornerRadius = 5;
/// Widths as shares of the header's width, and font sizes as shares of its height.
constexpr float bodyWidth = 0.95f;
constexpr float textWidth = 0.9f;
constexpr float nameFont = 0.5f;
constexpr float statusFont = 0.25f;
constexpr float arrowFont = 0.8f;
constexpr float textFont = 0.4f;

constexpr float popOutButtonSize = 30;
constexpr float popOutButtonInset = 2.5f;

} // namespace

HintRow::HintRow(platform::Display& display, const Context& context, const HintStep& step, HintRowStyle style)
    : Group(display), Context(context), step(step), _style(std::move(style)) {
    createHeader();
    mivra.input->registerPointOfInterest(section, *_header, fmt::format("step{}", step.index));
}

// With a header of 300 by 40, a height share of 0.4 gives a font size of 16 and a width share of
// 0.9 a width of 270.
platform::Text& HintRow::addText(platform::Group& parent, std::string_view markedText, float heightShare, float width) {
    auto& text = parent.add<platform::Text>(platform::TextOptions{.text = mivra.language->translate(markedText),
                                                                  .font = _style.font,
                                                                  .fontSize = heightShare * _style.header.height,
                                                                  .width = width * _style.header.width});
    text.fillColour = _style.white;
    return text;
}

platform::Shape& HintRow::addPanel(platform::Group& parent, Size size, float top) {
    auto& panel = parent.add<platform::Rect>(size, cornerRadius);
    // Shapes are placed by their centre, so the wanted top edge is moved down by half the height.
    panel.y = top + size.height / 2;
    panel.fillColour = _style.black;
    panel.strokeColour = _style.white;
    panel.strokeWidth = 0.5f;
    return panel;
}

void HintRow::createHeader() {
    _header = addPanel(*this, _style.header, 0);
    const bool isDyslexic = Brondel.Settings.get("accessibilityOpenDyslexicFontEnabled").boolean();
    // With the dyslexic font the name gets half the size: 10 instead of 20 on a header 40 high.
    addText(*this, step.name, isDyslexic ? nameFont / 2 : nameFont, textWidth).y = _header->y;

    // A caret sits high in its line, so it turns about a point near its top.
    _arrow = addText(*this, "^", arrowFont);
    // addText() gives the ordinary font, so the sign font has to be set afterwards.
    _arrow->setFont(_style.signFont);
    _arrow->anchorY = 0.28f;
    // Half a turn points the caret down for a closed row; open() sets it upright.
    _arrow->rotation = 180;
    _arrow->setPosition({(_style.header.width - _style.header.height) / 2, _header->y});

    _status = addText(*this, step.complete ? "|NOT DONE|" : "", statusFont);
    _status->anchorX = 1;
    // The status ends one header height before the right edge, which leaves the arrow a square of
    // its own. On a header of 300 by 40 it ends at 110, and the arrow stands at 130.
    _status->setPosition({_style.header.width / 2 - _style.header.height, _header->y});
    _status->isVisible = !Brondel.Settings.get("hintsHideCompletedSteps");
}

void HintRow::createBody() {
    _body = add<platform::Group>();
    // Behind the header, which covers the place where the two overlap.
    _body->toBack();
    _nudge = addText(*_body, step.text, textFont, textWidth);
    // Anchored at its top, so that y plus the height gives its lower edge.
    _nudge->anchorY = 0;
    _nudge->y = _style.header.height + _style.gap / 2;
    float bottom = _nudge->y + _nudge->height();
    if (step.hasSolution())
        bottom = createSolution(bottom);

    // The panel's upper corners hide behind the header.
    const float top = _style.header.height - cornerRadius;
    // With a header 40 high, a gap of 6 and a nudge 30 high, the nudge ends at 73. The panel then
    // runs from 35 to 79, one gap below its content.
    _bodyPanel = addPanel(*_body, {bodyWidth * _style.header.width, bottom + _style.gap - top}, top);
    // The panel is made last because its size depends on the content, and so it must be sent
    // behind it.
    _bodyPanel->toBack();
}

/// Gives its lower edge.
float HintRow::createSolution(float top) {
    // A text wins over a picture if a step has both.
    if (step.solutionText) {
        _solution = addText(*_body, *step.solutionText, textFont, textWidth);
        _solution->y = top + _style.gap / 2 + _solution->height() / 2;
    } else {
        const Size size = _style.solutionImage;
        // This panel stays visible while the picture is hidden, and so frames the reveal label in
        // the meantime.
        const float y = addPanel(*_body, size, top + _style.gap).y;
        _solution = _body->add<platform::Image>(step.solutionImagePath(), size);
        _solution->y = y;
        mivra.applyModeFilter(*_solution);
        const float inset = popOutButtonSize / 2 + popOutButtonInset;
        // Sits in the picture's upper right corner. The inset is 15 + 2.5 = 17.5, so on a picture
        // of 280 by 144 the button is 122.5 right of the centre and 54.5 above it.
        _popOutButton = ui::newButton(*this, {.id = "pop",
                                              .parent = _body.get(),
                                              .width = popOutButtonSize,
                                              .height = popOutButtonSize,
                                              .icon = "images/hints/button-popout-default.png",
                                              .x = size.width / 2 - inset,
                                              .y = y - size.height / 2 + inset,
                                              .alpha = 0.75f,
                                              .onRelease = [this](const std::string&) { popOut(); }});
    }
    _revealLabel = addText(*_body, "|Reveal Solution|", textFont);
    // The label shares the solution's centre; refreshSolution() does not show both at once.
    _revealLabel->y = _solution->y;
    return _solution->y + _solution->height() / 2;
}

// The flag is set before refreshSolution(), which reads it.
void HintRow::open() {
    if (!_body)
        createBody();
    _isOpen = _body->isVisible = true;
    _arrow->rotation = 0;
    refreshSolution();
}

// The check also covers a row that was never opened and has no body yet.
void HintRow::close() {
    if (!_isOpen)
        return;
    _isOpen = _body->isVisible = false;
    _arrow->rotation = 180;
    // A row that is opened again therefore starts with its solution hidden.
    hideSolution();
}

// Can come before the body exists. The flag is kept, and open() then shows the solution at once.
void HintRow::revealSolution() {
    _isSolutionRevealed = step.hasSolution();
    refreshSolution();
}

void HintRow::hideSolution() {
    _isSolutionRevealed = false;
    refreshSolution();
}

void HintRow::refreshSolution() {
    // A part that is not offered loses its point of interest too, or a jump by keys could land on
    // something invisible. The step's index keeps the ids of different rows apart.
    const auto offer = [this](platform::DisplayObject& object, std::string_view kind, bool isOffered) {
        const std::string id = fmt::format("{}{}", kind, step.index);
        object.isVisible = isOffered;
        if (isOffered)
            mivra.input->registerPointOfInterest(section, object, id);
        else
            mivra.input->removePointOfInterest(section, id);
    };
    // There is nothing to show before the first opening, or for a step without a solution.
    if (!_solution)
        return;
    _solution->isVisible = _isSolutionRevealed;
    offer(*_revealLabel, "solution", _isOpen && !_isSolutionRevealed);
    if (_popOutButton) {
        offer(*_popOutButton, "stepPopout", _isOpen && _isSolutionRevealed);
        // A button that is only hidden could still take presses, so its input follows its
        // visibility.
        _popOutButton->isVisible ? _popOutButton->enable() : _popOutButton->disable();
    }
}

void HintRow::markAsComplete() {
    _isComplete = true;
    _status->setText(mivra.language->translate("|DONE|"));
}

// No pointer means that it is not on this row, and puts the plain colours back.
void HintRow::hover(std::optional<Point> pointer) {
    _isHighlighted = pointer.has_value();
    _header->strokeColour = pointer ? _style.highlight : _style.white;
    if (_revealLabel) {
        const bool isOnLabel = pointer && _revealLabel->contentBounds().contains(*pointer);
        _revealLabel->fillColour = isOnLabel ? _style.highlight : _style.white;
    }
}

void HintRow::click(Point point) {
    // The header is tested first because the body's panel reaches 5 up behind it. A click there,
    // or on the body of a step without a solution, opens or closes the row.
    if (_isOpen && _solution && !_header->contentBounds().contains(point) &&
        _bodyPanel->contentBounds().contains(point))
        toggleSolution();
    else
        toggle();
}

bool HintRow::offerToPopOutButton(const PointerEvent& event) {
    return _popOutButton && _popOutButton->input(event);
}

float HintRow::getHeight(bool open) const {
    // Measured from the top of the row. Until the body is built an open height is not known, and
    // the header's is given even when the open one is asked for.
    return open && _body ? _bodyPanel->y + _bodyPanel->height() / 2 : _style.header.height;
}

Bounds HintRow::getContentBounds() const {
    // A closed row counts as its header alone, so that the hidden body is not hit.
    return _isOpen ? contentBounds() : _header->contentBounds();
}

void HintRow::popOut() {
    Owned<platform::Group> picture = engine.display.add<platform::Group>();
    // The picture's own size, read before the group is handed over.
    const Size size = picture->add<platform::Image>(step.solutionImagePath()).size();
    if (Flyer* flyer = popOutPicture(*this, std::move(picture), fmt::format("hint{}", step.index))) {
        // A picture of 700 by 360 gets a card of 805 by 450, which shows as a border around it.
        const Size card{1.15f * size.width, 1.25f * size.height};
        flyer->getVisual().add<platform::Image>("mivra/assets/images/hints/hint-back.png", card).toBack();
        // The row's picture size is the box to fit into, so the flyer starts about as large as the
        // picture it came from.
        const Point scale =
            brondel::Maths::calculateScaleToFit(size, _style.solutionImage.width, _style.solutionImage.height);
        flyer->scale(scale.x, scale.y);
        flyer->hideDeleteButton();
    }
    // The hints close whether or not a flyer was made.
    mivra.hints->close();
}

} // namespace mivra
