/*
 * Keeps the window's reports in a queue, and on each update hands them from the front to the
 * matching deliver overload. An overload that returns false leaves its report at the front, so
 * that report and all behind it wait for a later frame and the order never changes. The frame
 * counter drives this pacing, which applies to moves, clicks and keys that reach the game. Taps
 * are worked out here from the releases of the primary button and of fingers.
 */
#include "platform/input/Input.hpp"

#include "platform/base/EventBus.hpp"
#include "platform/input/PressEvent.hpp"
#include "platform/input/TextInput.hpp"
#include "platform/time/Clock.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float tapSlop = 8;
constexpr double doubleTapTime = 400;

bool areClose(Point a, Point b) {
    return std::hypot(a.x - b.x, a.y - b.y) <= tapSlop;
}

bool isConsumed(EventBus& events, const PressEvent& press) {
    events.dispatch(press);
    return press.isConsumed;
}

} // namespace

Input::Input(const Clock& clock, EventBus& events) : _clock(clock), _events(events) {}

// Nothing is dispatched here; the report waits for update.
void Input::report(Report report) {
    _reports.push_back(std::move(report));
}

void Input::update() {
    ++_frame;
    // Ends the scroll of the frame before, so a wheel amount is seen for one frame at most.
    endScroll();
    while (!_reports.empty() && std::visit([this](const auto& report) { return deliver(report); }, _reports.front()))
        _reports.pop_front();
}

// Answers whether the button may change state in this frame, and books the following frames if so.
// A press in frame 10 books until 11, so its release waits for 11; that release books until 13,
// where the next press can go out. An unknown button starts at 0 and is free.
bool Input::claim(const std::string& button, bool isDown) {
    long& busyUntil = _busyUntil[button];
    if (_frame < busyUntil)
        return false;
    // A release needs a second frame to settle, or the next press would read as a button that was held all along.
    busyUntil = _frame + (isDown ? 1 : 2);
    return true;
}

bool Input::deliver(const MouseMove& move) {
    // A move behind a click waits, so the pointer stays where the click happened for the rest of
    // the frame.
    if (_lastClickFrame == _frame)
        return false;
    _lastMoveFrame = _frame;
    _mouse.position = move.position;
    _events.dispatch(_mouse);
    return true;
}

bool Input::deliver(const MouseClick& click) {
    // A press right after a move waits a frame, so the game first sees the pointer there with the
    // button still up. Releases need no such wait.
    const bool hasJustArrived = click.isDown && _lastMoveFrame == _frame;
    // The arrival test comes first because claim books the button even if the click were then put
    // off.
    if (hasJustArrived || !claim(fmt::format("mouse {}", int(click.button)), click.isDown))
        return false;

    _lastClickFrame = _frame;
    if (click.button == MouseButton::Primary && isConsumed(_events, {{}, click.isDown, _mouse.position}))
        return true;

    bool& isDown = click.button == MouseButton::Primary     ? _mouse.isPrimaryButtonDown
                   : click.button == MouseButton::Secondary ? _mouse.isSecondaryButtonDown
                                                            : _mouse.isMiddleButtonDown;
    // A release whose press was consumed finds the button already up here, and so makes no tap.
    const bool wasDown = std::exchange(isDown, click.isDown);
    _events.dispatch(_mouse);

    if (click.button == MouseButton::Primary && click.isDown)
        _mousePressedAt = _mouse.position;
    else if (click.button == MouseButton::Primary && wasDown)
        detectTap(_mousePressedAt, _mouse.position);
    return true;
}

bool Input::deliver(const MouseWheel& wheel) {
    // Two notches in one frame go out as notch, zero, notch; the next update sends the last zero.
    endScroll();
    _mouse.scroll = wheel.amount;
    _events.dispatch(_mouse);
    return true;
}

void Input::endScroll() {
    if (std::exchange(_mouse.scroll, {}) != Point{})
        _events.dispatch(_mouse);
}

bool Input::deliver(const Finger& finger) {
    const bool isDown = finger.phase == TouchPhase::Began;
    if (finger.phase != TouchPhase::Moved && isConsumed(_events, {finger.id, isDown, finger.position}))
        return true;

    if (isDown)
        _fingerStarts[finger.id] = finger.position;
    const auto found = _fingerStarts.find(finger.id);
    // A finger with no recorded start, such as one whose press was consumed, stays unheard until
    // it begins again.
    if (found == _fingerStarts.end())
        return true;

    // Copied first, since erasing the entry invalidates the iterator.
    const Point start = found->second;
    if (finger.phase == TouchPhase::Ended || finger.phase == TouchPhase::Cancelled)
        _fingerStarts.erase(found);
    _events.dispatch(TouchEvent{finger.id, finger.phase, finger.position, start});
    if (finger.phase == TouchPhase::Ended)
        detectTap(start, finger.position);
    return true;
}

// Counts taps in a row, each measured against the one before it. Taps on one spot at times 1000,
// 1300 and 1800 count 1, 2 and 1, as the last gap of 500 exceeds 400.
void Input::detectTap(Point from, Point to) {
    if (!areClose(from, to))
        return;
    const bool follows = _clock.now() - _lastTap.time <= doubleTapTime && areClose(_lastTap.position, to);
    _tapCount = follows ? _tapCount + 1 : 1;
    _lastTap = {to, _clock.now()};
    _events.dispatch(TapEvent{to, _tapCount});
}

bool Input::deliver(const Typing& typing) {
    if (TextInput* field = keyboardFocus())
        _events.guard([&] { field->type(typing.text); });
    return true;
}

bool Input::deliver(const KeyEvent& key) {
    const bool isDown = key.phase == KeyPhase::Down;
    TextInput* field = keyboardFocus();
    // A swallowed press never enters the held keys, so its release is dropped below. Releases skip
    // this branch, so a key held since before the focus still gets its release.
    if (field && isDown && !key.device && std::ranges::count(field->passedKeys, key.keyName) == 0) {
        _events.guard([&] { typeKey(*field, key.keyName); });
        return true;
    }

    // The game hears the release of exactly those keys whose press it heard, and no repeats.
    const std::string button = fmt::format("{} {}", key.keyName, key.device ? key.device->id : -1);
    if (_heldKeys.contains(button) == isDown)
        return true;
    // The held keys change only once the claim succeeds; otherwise a press that is tried again
    // would pass for a repeat and be lost.
    if (!claim(button, isDown))
        return false;
    if (isDown)
        _heldKeys.insert(button);
    else
        _heldKeys.erase(button);

    _events.dispatch(key);
    if (key.keyName == "back" && !isDown && !key.isHandled)
        _events.dispatch(BackKeyUnhandled{});
    return true;
}

void Input::typeKey(TextInput& field, const std::string& key) {
    if (key == "deleteBack")
        field.eraseLastCharacter();
    else if (key == "enter")
        field.userInput(TextInput::Phase::Submitted);
    else if (key == "escape")
        setKeyboardFocus(nullptr);
}

bool Input::deliver(const AxisEvent& axis) {
    _events.dispatch(axis);
    return true;
}

void Input::setKeyboardFocus(TextInput* field) {
    TextInput* previous = keyboardFocus();
    if (previous == field)
        return;
    // The focus changes before either signal, so a listener to Ended already sees the new state.
    // It may also move the focus itself, hence the check before Began.
    _focus = field;
    if (previous)
        previous->userInput(TextInput::Phase::Ended);
    if (field && field == keyboardFocus())
        field->userInput(TextInput::Phase::Began);
}

TextInput* Input::keyboardFocus() const {
    return _focus.get();
}

void Input::connect(int id, std::string displayName, std::function<void()> vibrate) {
    int player = 1;
    // With players 1 and 3 connected, the newcomer becomes player 2.
    while (std::ranges::count(_devices, player, &InputDevice::playerNumber) > 0)
        ++player;
    _devices.push_back({id, std::move(displayName), fmt::format("Gamepad {}", player), player, bool(vibrate)});
    _vibrators[id] = std::move(vibrate);
}

void Input::disconnect(int id) {
    std::erase_if(_devices, [id](const InputDevice& device) { return device.id == id; });
    _vibrators.erase(id);
}

void Input::vibrate(const InputDevice& device) const {
    // A controller that cannot vibrate has an empty function stored, which would throw if called.
    if (const auto found = _vibrators.find(device.id); found != _vibrators.end() && found->second)
        found->second();
}

} // namespace platform
