/*
 * Shows the hint steps as a list that is scrolled by dragging, stick, wheel or key jumps. A list
 * is made by clear(), then addRow() for each step, then finishList(), which places the rows and
 * sets the scroll. Until the first clear() there is no title, and update() and input() do nothing.
 * Scrolling goes through scrollTo(), which keeps the list within its limits and moves the title
 * along with it.
 */
#include "mivra/hints/HintPanel.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/managers/Fonts.hpp"
#include "mivra/managers/Language.hpp"
#include "mivra/ui/Overlays.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Text.hpp"

#include <algorithm>

namespace mivra {

namespace {

constexpr Size solutionPicture{700, 360};
constexpr float titleFontSize = 34;
constexpr float titleBackHeight = 42;
/// An open row pushes the later ones down by this share of its open height, or as far as it reaches.
constexpr float openRowShare = 0.85f;
constexpr float jumpMargin = 15;
constexpr float noteFontShare = 0.4f;
constexpr float cornerRadius = 5;

} // namespace

HintPanel::HintPanel(const Context& context, const Value& config)
    : Context(context),
      _fontName(config["font"].text()),
      _draggingMargin(config["draggingMargin"].real()),
      _group(engine.display.add<platform::Group>()),
      _list(_group->add<platform::Group>()),
      _fling(ui::Fling::Feel::parse(config)) {
    _style.gap = config["stepGap"].real();
    // With a scale of 0.4 the picture is 280 by 144.
    _style.solutionImage = solutionPicture * config["solutionImageScale"].real(0.4f);
    _group->isVisible = false;
}

// The fling is let go and halted on showing as well as on hiding, so neither a held drag nor a
// glide carries over to the next time.
void HintPanel::setVisible(bool isVisible) {
    if (_group->isVisible && !isVisible)
        ui::endStickScroll(*this);
    _group->isVisible = isVisible;
    _fling.letGo();
    _fling.halt();
}

void HintPanel::clear() {
    // Counted before the rows go, for finishList() to compare with the new list.
    _previousRowCount = _rows.size();
    _rows.clear();
    _list->destroyChildren();

    _area = Bounds::around(engine.display.contentCentre(),
                           {ui::panelWidth(*this), ui::panelShare * engine.display.contentHeight()});
    _group->x = _area.centre().x;
    _style.header = {0.8f * _area.width(), 0.1f * _area.height()};
    _style.font = mivra.fonts->get(_fontName);
    _style.signFont = mivra.fonts->get(_fontName, true);
    _style.black = ui::inColourMode(*this, Colour::grey(0));
    _style.white = ui::inColourMode(*this, Colour::grey(1));
    _style.highlight = ui::inColourMode(*this, {1, 1, 0});
    // Comes after the style is filled in, whose font, colours and gap it uses.
    createTitle();
}

/// The title has a backing of its own, since no panel lies between it and the scene.
void HintPanel::createTitle() {
    _title = _group->add<platform::Group>();
    auto& text = _title->add<platform::Text>(platform::TextOptions{
        .text = mivra.language->translate("|Hints|"), .font = _style.font, .fontSize = titleFontSize});
    text.fillColour = _style.white;
    // The backing reaches 17 past the text on each side, and a radius of half its height makes its
    // ends round. It needs the width of the text, so it is made second and then sent behind.
    auto& back = _title->add<platform::Rect>(Size{text.width() + titleFontSize, titleBackHeight}, titleBackHeight / 2);
    back.fillColour = _style.black.withAlpha(0.75f);
    back.toBack();
    // With a gap of 6 this is 48. scrollTo() centres the title 21 above the list, at 27, so it
    // spans 6 to 48 and the list begins right below it.
    _topBound = titleBackHeight + _style.gap;
}

/// Where every step is done, a bare title would look like a panel that failed to open.
void HintPanel::sayNothingIsLeft() {
    auto& note = _list->add<platform::Group>();
    auto& text = note.add<platform::Text>(
        platform::TextOptions{.text = mivra.language->translate("|Nothing is left to do here.|"),
                              .font = _style.font,
                              .fontSize = noteFontShare * _style.header.height,
                              .width = _style.header.width,
                              .align = platform::TextAlign::Centre});
    text.fillColour = _style.white;
    auto& back = note.add<platform::Rect>(Size{_style.header.width, _style.header.height}, cornerRadius);
    back.fillColour = _style.black.withAlpha(0.75f);
    back.toBack();
    // The same place that the header of a first row would take.
    note.y = _style.gap + _style.header.height / 2;
}

// The row has no place of its own until finishList() has run.
HintRow& HintPanel::addRow(const HintStep& step) {
    return *_rows.emplace_back(_list->add<HintRow>(static_cast<const Context&>(*this), step, _style));
}

void HintPanel::finishList() {
    if (_rows.empty())
        sayNothingIsLeft();
    placeRows();
    scrollTo(_rows.size() == _previousRowCount ? _list->y : _topBound);
}

void HintPanel::placeRows() {
    float y = _style.gap;
    for (const Handle<HintRow>& row : _rows) {
        row->y = y;
        y += _style.header.height + _style.gap;
        // With headers 40 high, a row 100 high when open adds max(85, 60) = 85, and one 300 high
        // adds max(255, 260) = 260. The second term takes over for tall rows, so that they do not
        // run into the next one.
        if (row->isOpen())
            y += std::max(openRowShare * row->getHeight(true), row->getHeight(true) - _style.header.height);
    }
}

// The gaps between the rows are left out, so this is not the length that scrollTo() works with.
float HintPanel::getHeightOfHints() const {
    float height = 0;
    for (const Handle<HintRow>& row : _rows)
        height += row->getHeight(row->isOpen());
    return height;
}

void HintPanel::scrollTo(float y) {
    const float height = _rows.empty() ? 0 : _rows.back()->y + _rows.back()->getContentBounds().height() + _style.gap;
    // On a screen 320 high with a top bound of 48, a list 500 long moves between -180 and 48. For
    // a list 200 long the lower limit would be 120, past the upper one; the min makes both 48, and
    // the list stays put.
    _list->y = std::clamp(y, std::min(_topBound, engine.display.contentHeight() - height), _topBound);
    _title->y = _list->y - titleBackHeight / 2;
}

void HintPanel::update(float dt) {
    if (!isVisible() || !_title)
        return;
    // The sources add up within a frame, and scrollTo() cuts the sum to the limits.
    const float shift = _fling.glide(dt) + ui::stickScroll(*this, dt) + ui::wheelScroll(*this) +
                        ui::scrollToJump(*this, _style.header.height, marginBelowJump());
    if (shift != 0)
        scrollTo(_list->y + shift);
    // Done each frame, so the panel also stays above things added to the display after it.
    _group->toFront();
}

// A highlighted row that is open asks for half its own height, so that more of its body comes into
// view than the plain margin would give.
float HintPanel::marginBelowJump() const {
    for (const Handle<HintRow>& row : _rows)
        if (row->isOpen() && row->isHighlighted())
            return row->height() / 2;
    return jumpMargin;
}

HintRow* HintPanel::rowAt(Point point) const {
    for (const Handle<HintRow>& row : _rows)
        if (row->getContentBounds().contains(point))
            return row.get();
    return nullptr;
}

bool HintPanel::input(const PointerEvent& event) {
    if (!isVisible() || !_title)
        return false;
    const Point point = event.position;
    // The pop-out buttons go first, or a press on one would also count as a click on its row.
    // During a drag they are passed over, so the list keeps following the pointer.
    if (!_fling.isHeld() &&
        std::ranges::any_of(_rows, [&](const auto& row) { return row->offerToPopOutButton(event); }))
        return true;

    if (event.phase == ButtonState::JustPressed) {
        _fling.grab(event, _list->y);
        _pressedRow = rowAt(point);
    } else if (_fling.isHeld() && _fling.isEndedBy(event)) {
        // Measures how far the list moved, not the pointer. With a margin of 10, a list that went
        // from 48 to 40 still counts as clicked, and so does one that was pulled against its limit
        // and did not move.
        const bool wasDrag = std::abs(_list->y - _fling.grabbedAt()) > _draggingMargin;
        _fling.letGo();
        // A press that ends in some way other than a release does not click.
        if (event.phase == ButtonState::JustReleased && !wasDrag)
            click(point);
    } else if (_fling.isHeld()) {
        scrollTo(_fling.follow(event));
    }

    // On release no row counts as under the pointer, which clears the highlight; a later event
    // sets it again if the pointer still rests there.
    const HintRow* under = event.phase == ButtonState::JustReleased ? nullptr : rowAt(point);
    for (const Handle<HintRow>& row : _rows)
        row->hover(row.get() == under ? std::optional(point) : std::nullopt);
    return true;
}

void HintPanel::click(Point point) {
    _fling.halt();
    if (HintRow* row = _pressedRow.get()) {
        // The press and the release must fall on the same row.
        if (row == rowAt(point))
            row->click(point);
        // A row that opened or closed changes where the later ones stand and how far the list may
        // scroll, so both are worked out again.
        placeRows();
        scrollTo(_list->y);
    } else if (!_area.contains(point) || _rows.empty()) {
        mivra.hud->pressButton("hints");
    }
}

} // namespace mivra
