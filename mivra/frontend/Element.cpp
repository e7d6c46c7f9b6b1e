/*
 * Provides what menu widgets share: reporting to a listener, highlight and focus, and points of
 * interest. input decides whether the pointer or the tab selection gives this widget the screen's
 * focus, which the screen stores for all its widgets. Each change of highlight goes to the
 * listener with the widget's id.
 */
#include "mivra/frontend/Element.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/frontend/Screen.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/libs/random/Random.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "platform/base/EventBus.hpp"

namespace mivra::menu {

Listener onRelease(std::function<void()> action) {
    return [action = std::move(action)](const WidgetEvent& event) {
        if (event.phase == WidgetEvent::Phase::Released)
            action();
    };
}

Element::Element(platform::Display& display, Screen& screen, Kind kind, std::string id, Listener listener)
    : Group(display),
      Context(screen.context()),
      _screen(screen),
      _kind(kind),
      _id(std::move(id)),
      _uuid(Brondel.Random.uuid()),
      _listener(std::move(listener)) {
    // The handler captures this, so the subscription must end before the element does; onDestroy
    // drops it ahead of the group's own teardown.
    _events = engine.events.on<Event>([this](const Event& event) {
        if (event.type == Event::Type::RefreshModeFilter)
            refreshModeFilter();
    });
}

void Element::onDestroy() {
    _events.reset();
    Group::onDestroy();
}

void Element::highlight(bool manuallySelected) {
    _isHighlighted = true;
    // Calls the listener directly because report has no way to pass on manuallySelected. The flag
    // is set first, so a listener that asks isHighlighted gets the new state.
    if (_listener)
        _listener({WidgetEvent::Phase::Highlighted, _id, *this, {}, manuallySelected});
}

void Element::unhighlight() {
    _isHighlighted = false;
    report(WidgetEvent::Phase::Unhighlighted);
}

bool Element::isFocus() const {
    return _screen.getFocus() == this;
}

bool Element::input(const PointerEvent& event) {
    if (!isVisible)
        return false;
    // A widget chosen by tab index goes on although the pointer is elsewhere. With index 3
    // selected, the widget whose tabIndex is 3 keeps its focus while the others give theirs up.
    if (!contentBounds().contains(event.position) && !isThisMyTabIndex(_screen.getManuallySelectedIndex())) {
        giveUpFocus();
        return false;
    }
    // Other kinds get no focus here and leave the event to others; a kind that wants it has to
    // override input.
    if (_kind != Kind::Button && _kind != Kind::CheckBox)
        return false;

    if (Brondel.Settings.get("cursorHighlightOnInterest"))
        Brondel.Cursor.highlight();
    // A touch ends the tab selection, so from then on position alone decides.
    if (event.wasTouch)
        _screen.setManuallySelectedIndex({});
    _screen.setFocus(this);
    _screen.setHighlightedElement(this);
    return true;
}

std::optional<Point> Element::getPOIPosition(std::string_view poiID) const {
    const auto found = _pointsOfInterest.find(poiID);
    if (found == _pointsOfInterest.end())
        return {};
    return found->second->contentBounds().centre();
}

const Style& Element::style() const {
    return _screen.style();
}

void Element::report(WidgetEvent::Phase phase, Value value) {
    if (_listener)
        _listener({phase, _id, *this, std::move(value)});
}

// The object is kept here for getPOIPosition and also registered with the input manager under the
// screen's section. Using an id again replaces the object kept here.
void Element::registerPointOfInterest(platform::DisplayObject& object, const std::string& poiID) {
    _pointsOfInterest[poiID] = object;
    mivra.input->registerPointOfInterest(_screen.getPOISection(), object, poiID);
}

bool Element::isPointedAt(const PointerEvent& event) const {
    return _isHighlighted && isVisible && (Brondel.Cursor.isEnabled() || event.wasTouch);
}

// Clears the screen's highlight and focus only where this widget holds them, so a widget the
// pointer misses does not take them from another.
void Element::giveUpFocus() {
    if (_screen.getHighlightedElement() == this)
        _screen.setHighlightedElement(nullptr);
    if (isFocus())
        _screen.setFocus(nullptr);
}

} // namespace mivra::menu
