/*
 * Moves a list by adding offsets from drags, wheel, glide and stick, and passes each sum through
 * clamp before it becomes `y`. A drag writes `y` as its events arrive, while wheel, glide and
 * stick act in update. The height is cached, so rows have to enter through addRow, which drops the
 * cached value.
 */
#include "mivra/frontend/elements/ScrollView.hpp"

#include "mivra/frontend/Screen.hpp"
#include "platform/display/Display.hpp"

#include <algorithm>

namespace mivra::menu {

namespace {

constexpr float startOffset = 40;
/// The room left above the list's start and below its end.
constexpr float endMargin = 50;
constexpr ui::Fling::Feel feel{.friction = 0.1f, .slippyness = 0.35f};
/// The speed that a notch of the wheel gives, for each unit of the player's scroll speed.
constexpr float wheelPush = 0.1f;

} // namespace

ScrollView::ScrollView(platform::Display& display, Screen& screen, Params)
    : Element(display, screen, Kind::ScrollView), _fling(feel) {
    y = startOffset;
}

void ScrollView::addRow(platform::DisplayObject& row) {
    insert(row);
    _listHeight.reset();
}

float ScrollView::clamp(float offset) const {
    if (!_listHeight)
        _listHeight = height();
    // With a content height of 320 and a list 600 high, offsets run from 320 - 600 - 50 = -330 up
    // to 50.
    return std::max(std::min(offset, endMargin), engine.display.contentHeight() - *_listHeight - endMargin);
}

void ScrollView::scrollBy(float distance) {
    y = clamp(y + distance);
    _fling.halt();
}

void ScrollView::update(float dt) {
    _fling.push(ui::wheelScroll(*this) * wheelPush);
    const float glide = getScreen().getManuallySelectedIndex() ? 0 : _fling.glide(dt);
    y = clamp(y + glide + ui::stickScroll(*this, dt));
}

bool ScrollView::input(const PointerEvent& event) {
    if (event.phase == ButtonState::JustPressed && contentBounds().contains(event.position)) {
        _fling.grab(event, y);
        manuallyScrolling = true;
        // Clearing the index also lets update glide again once the drag is over.
        getScreen().setManuallySelectedIndex({});
    } else if (_fling.isHeld() && !_fling.isEndedBy(event)) {
        y = clamp(_fling.follow(event));
    }
    return false;
}

void ScrollView::endPress() {
    // Asked before letGo, so that the flag drops only when a drag was under way.
    if (_fling.isHeld())
        manuallyScrolling = false;
    _fling.letGo();
    ui::endStickScroll(*this);
}

} // namespace mivra::menu
