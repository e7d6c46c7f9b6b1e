/*
 * Draws a pointer as one group that holds a shape for each named state, and shows the shape of the
 * current one. Two things decide whether it is seen: the group's visible flag, set by show, hide
 * and disable, and its alpha, set by sleep and wakeUp. Movement noticed in setPosition or update
 * wakes a sleeping cursor and so starts the idle timer, and when that runs out, sleep fades the
 * group. init must come first, since without the group there is nothing to place, show or fade.
 */
#include "mivra/libs/cursor/Cursor.hpp"

#include "mivra/libs/colour/Colour.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/maths/Maths.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/system/Window.hpp"
#include "platform/time/Scheduler.hpp"

namespace brondel {
namespace {

constexpr float defaultRadius = 5;
constexpr Size imageSize{16, 16};
constexpr float sleepingAlpha = 0.01f;

} // namespace

CursorState CursorState::from(const Value& definition) {
    return {definition["name"].text(),
            definition["image"].text(),
            {definition["offset"]["x"].real(), definition["offset"]["y"].real()},
            Colour::from(definition["fillColour"]).value_or(platform::Colour{})};
}

void Cursor::init(const CursorOptions& options) {
    destroy();
    _options = options;
    _visual = engine.display.add<platform::Group>();
    _visual->setPosition(engine.display.contentCentre());
    hide();
    addState("default", _visual->add<platform::Circle>(defaultRadius));

    if (onDesktop())
        engine.window.setMouseCursorVisible(false);
    // disable also hides the group, and both enable and show refuse on mobile, so the cursor stays
    // off there.
    if (onMobile()) {
        disable();
        engine.window.setMouseCursorVisible(true);
    }
    // The circle was added while no state was current, so it is invisible until this call. It must
    // also precede sleep, which does nothing without a current state.
    setState("default");
    if (_options.hideWhenIdle)
        sleep(true);
}

// The fade works on the group and the timer calls back into this object, so both go first.
// Clearing the current name keeps setState("default") in a later init from returning early as
// unchanged.
void Cursor::destroy() {
    _fade.reset();
    _idleTimer.reset();
    _states.clear();
    _currentState.clear();
    _visual.reset();
}

void Cursor::update() {
    toFront();
    // An empty _lastPosition differs from any point, so the first update after enableIdleTimer
    // counts as movement. setPosition writes both positions alike and leaves no difference to find
    // here.
    if (std::exchange(_lastPosition, getPosition()) != getPosition() && isEnabled())
        wakeUp();
    if (onDesktop() && !inSimulator() && engine.window.isMouseCursorVisible())
        engine.window.setMouseCursorVisible(false);
}

void Cursor::toFront() {
    if (_visual)
        _visual->toFront();
}

void Cursor::createState(const CursorState& definition) {
    if (definition.image.empty() || !_visual)
        return;
    auto& image = _visual->add<platform::Image>(platform::Path(definition.image), imageSize);
    // The offset is a fraction of the image: {0.5, -0.25} puts the centre of a 16 by 16 image at
    // (8, -4) from the cursor's point.
    image.setPosition({definition.offset.x * imageSize.width, definition.offset.y * imageSize.height});
    image.fillColour = definition.fillColour;
    addState(definition.name, image);
}

void Cursor::addState(std::string_view name, platform::Shape& object) {
    _visual->insert(object);
    object.isVisible = name == _currentState;
    // Adding the same object again under its name leaves the entry alone and just refreshes its
    // place in the group and its visibility.
    if (Owned<platform::Shape>& state = _states[std::string(name)]; state.get() != &object)
        state = object;
}

void Cursor::destroyState(std::string_view name) {
    _states.erase(std::string(name));
}

void Cursor::setState(std::string_view name) {
    if (name.empty() || name == _currentState)
        return;
    if (_states.contains(name)) {
        _currentState = name;
        for (const auto& [stateName, object] : _states)
            if (object)
                object->isVisible = stateName == name;
    }
    // A sleeping cursor stays faded through the change, and a fade under way is cut short.
    // highlight comes after this because it wakes the cursor, so a highlighted one ends up opaque.
    if (_isIdle)
        sleep(true);
    if (_isHighlighted)
        highlight();
}

platform::Shape* Cursor::getState(std::string_view name) const {
    const auto* state = lookUp(_states, _states.contains(name) ? name : _currentState);
    return state ? state->get() : nullptr;
}

void Cursor::setScale(float scale) {
    if (_visual)
        _visual->setScale(scale);
}

void Cursor::setPosition(Point position, bool noWake) {
    // The comparison below uses the clamped point, so pushing on against an edge does not count as
    // movement. With noWake the new point is still recorded, so the next update does not wake the
    // cursor either.
    position = keptOnScreen(position);
    if (isEnabled() && _visual) {
        _visual->setPosition(position);
        if (!noWake && position != _lastPosition)
            wakeUp();
    }
    _position = _lastPosition = position;
}

Point Cursor::getPosition() const {
    return _position.value_or(_visual ? _visual->position() : Point{});
}

void Cursor::show() {
    if (_visual && isEnabled() && !onMobile())
        _visual->isVisible = true;
}

void Cursor::hide() {
    if (_visual)
        _visual->isVisible = false;
}

bool Cursor::isVisible() const {
    return _visual && _visual->isVisible && _visual->alpha > sleepingAlpha;
}

// Lifts the block without showing the cursor again; that takes a call to show.
void Cursor::enable() {
    if (!onMobile())
        _isDisabled = false;
}

void Cursor::disable() {
    _isDisabled = true;
    hide();
}

void Cursor::highlight() {
    _isHighlighted = true;
    wakeUp();
    if (platform::Shape* state = getState(); state && _options.highlightColour)
        state->fillColour = *_options.highlightColour;
}

void Cursor::unhighlight() {
    _isHighlighted = false;
    if (platform::Shape* state = getState())
        state->fillColour = {};
}

// The idle flag is set as soon as a fade begins, so a second call does not restart it. An
// immediate sleep drops the fade first, which would otherwise go on changing the alpha.
void Cursor::sleep(bool immediately) {
    if (!getState())
        return;
    if (immediately) {
        _fade.reset();
        _visual->alpha = sleepingAlpha;
    } else if (!_isIdle) {
        _fade = engine.scheduler.to(*_visual, {.time = _options.idleFadeOutTime, .alpha = sleepingAlpha});
    }
    _isIdle = true;
}

void Cursor::wakeUp() {
    if (getState())
        _visual->alpha = 1;
    if (_isIdle && isEnabled()) {
        _fade.reset();
        _isIdle = false;
        startIdleTimer();
    }
}

void Cursor::enableIdleTimer(std::optional<double> idleTime, std::optional<double> fadeOutTime) {
    _lastPosition.reset();
    _options.hideWhenIdle = true;
    _options.idleTime = idleTime.value_or(_options.idleTime);
    _options.idleFadeOutTime = fadeOutTime.value_or(_options.idleFadeOutTime);
    // Waking starts the timer only for a cursor that slept, so one that is awake needs it started here.
    startIdleTimer();
}

void Cursor::disableIdleTimer() {
    _idleTimer.reset();
    _options.hideWhenIdle = false;
}

// Dropping the old task first leaves at most one countdown pending.
void Cursor::startIdleTimer() {
    _idleTimer.reset();
    if (_options.hideWhenIdle)
        _idleTimer = engine.scheduler.performWithDelay(_options.idleTime, [this] { sleep(); });
}

bool Cursor::onMobile() const {
    return Brondel.Device.isMobile();
}

bool Cursor::onDesktop() const {
    return Brondel.Device.isDesktop();
}

bool Cursor::onConsole() const {
    return Brondel.Device.isNintendoSwitch();
}

bool Cursor::inSimulator() const {
    return Brondel.Device.isSimulator();
}

// Limits the point so that the whole shape fits, not just the point itself. With a 16 by 16 image
// at offset 0 and scale 1, the shape reaches from -8 to 8, so on a screen from 0 to 480 x is held
// between 8 and 472. Without a current shape the point is returned as it came.
Point Cursor::keptOnScreen(Point position) const {
    const platform::Shape* state = getState();
    if (!state)
        return position;
    const float scale = _visual->xScale;
    const Bounds image = Bounds::around(state->position() * scale, state->size() * scale);
    const Bounds safe = engine.display.safeBounds();
    const Size screen = engine.display.screenBounds().size();
    return {Maths::clamp(position.x, safe.xMin - image.xMin, safe.xMin + screen.width - image.xMax),
            Maths::clamp(position.y, safe.yMin - image.yMin, safe.yMin + screen.height - image.yMax)};
}

} // namespace brondel
