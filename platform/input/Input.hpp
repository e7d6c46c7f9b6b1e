#pragma once

#include "platform/base/Object.hpp"
#include "platform/input/InputEvents.hpp"

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <variant>

namespace platform {

class Clock;
class EventBus;
class TextInput;

/// Nobody took the "back" key, so it means what the system means by it: leave the program.
struct BackKeyUnhandled {};

/// Turns what the window (or a test) reports into the input events of the bus.
///
/// The game samples the pointer and the buttons once a frame, so reports are paced: each press and each release
/// is seen for a frame, where it happened, and whatever came later waits its turn. No click is lost, however slow
/// the frame.
class Input {
public:
    enum class MouseButton { Primary, Secondary, Middle };

    struct MouseMove {
        Point position;
    };
    struct MouseClick {
        MouseButton button;
        bool isDown;
    };
    struct MouseWheel {
        Point amount;
    };
    struct Finger {
        int id;
        TouchPhase phase;
        Point position;
    };
    struct Typing {
        std::string text;
    };
    using Report = std::variant<MouseMove, MouseClick, MouseWheel, Finger, Typing, KeyEvent, AxisEvent>;

    Input(const Clock& clock, EventBus& events);

    void report(Report report);
    bool hasPendingReports() const { return !_reports.empty(); }
    /// Delivers this frame's share of the reports.
    void update();

    Point mousePosition() const { return _mouse.position; }

    /// The field that takes the typing and swallows its keys; null for none.
    void setKeyboardFocus(TextInput* field);
    TextInput* keyboardFocus() const;

    const std::vector<InputDevice>& devices() const { return _devices; }
    /// Gives the controller the lowest free player number.
    void connect(int id, std::string displayName, std::function<void()> vibrate = {});
    void disconnect(int id);
    void vibrate(const InputDevice& device) const;

private:
    struct Press {
        Point position;
        double time = 0;
    };

    bool deliver(const MouseMove& move);
    bool deliver(const MouseClick& click);
    bool deliver(const MouseWheel& wheel);
    bool deliver(const Finger& finger);
    bool deliver(const Typing& typing);
    bool deliver(const KeyEvent& key);
    bool deliver(const AxisEvent& axis);
    bool claim(const std::string& button, bool isDown);
    void endScroll();
    void typeKey(TextInput& field, const std::string& key);
    void detectTap(Point from, Point to);

    const Clock& _clock;
    EventBus& _events;
    std::deque<Report> _reports;
    std::map<std::string, long> _busyUntil;
    long _frame = 0;
    long _lastClickFrame = -1;
    long _lastMoveFrame = -1;
    MouseEvent _mouse;
    Point _mousePressedAt;
    std::map<int, Point> _fingerStarts;
    Press _lastTap;
    int _tapCount = 0;
    Handle<TextInput> _focus;
    std::set<std::string> _heldKeys;
    std::vector<InputDevice> _devices;
    std::map<int, std::function<void()>> _vibrators;
};

} // namespace platform
