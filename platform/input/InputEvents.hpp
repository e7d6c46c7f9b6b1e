#pragma once

#include "platform/base/Geometry.hpp"

#include <optional>
#include <string>

namespace platform {

/// A game controller.
struct InputDevice {
    int id = 0;
    std::string displayName = {};
    /// "Gamepad 1" and so on.
    std::string descriptor = {};
    std::optional<int> playerNumber = {};
    bool canVibrate = false;
};

/// The whole state of the mouse, sent whenever any of it changes. Each wheel notch is followed by a zero.
struct MouseEvent {
    Point position = {};
    bool isPrimaryButtonDown = false;
    bool isSecondaryButtonDown = false;
    bool isMiddleButtonDown = false;
    /// Positive to the right, and for a wheel turned up (away from the player).
    Point scroll = {};
};

enum class KeyPhase { Down, Up };

/// Keys are "a", "1", "f1", "space", "enter", "escape", "tab", "deleteBack", "left", "pageUp", "leftShift", "`",
/// "back"... Controllers send "buttonA", "buttonB", "buttonX", "buttonY", "buttonStart", "buttonSelect",
/// "buttonMode", "left", "right", "up", "down", "leftShoulderButton1", "leftShoulderButton2" (the trigger),
/// "leftJoystickButton" and their "right" twins.
struct KeyEvent {
    std::string keyName;
    KeyPhase phase = KeyPhase::Down;
    std::optional<InputDevice> device = {};
    /// Set by a listener to keep the system from acting on the key; an unhandled "back" ends the program.
    mutable bool isHandled = false;
};

/// Axes 1 and 2 are the left stick's x and y, 3 and 4 the right stick's.
struct AxisEvent {
    int axis = 1;
    float normalisedValue = 0;
    std::optional<InputDevice> device = {};
};

enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// A finger. On desktop computers and the web, a touch screen drives the mouse instead.
struct TouchEvent {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Point position = {};
    Point start = {};
};

/// A click or a touch that ended about where it began. It is sent after the release.
struct TapEvent {
    Point position = {};
    int numTaps = 1;
};

} // namespace platform
