#pragma once

#include "mivra/libs/Member.hpp"
#include "mivra/libs/input/ButtonEvent.hpp"
#include "platform/input/InputEvents.hpp"

#include <array>

namespace brondel {

enum class ThumbStick { Left, Right };

struct ThumbSticks {
    Point left;
    Point right;
};

/// Sent on `engine.events` whenever an axis of a controller moves.
struct ThumbstickEvent {
    ThumbSticks values;
    int player = 1;
};

/// Other names for a controller's buttons, and the axes that drive its sticks.
struct ControlMapping {
    struct Axes {
        int x = 0;
        int y = 0;
    };
    struct StickAxes {
        Axes left;
        Axes right;
    };

    /// From `{"buttonA": "buttonB", "axis": {"left": {"x": 1, "y": 2}, "right": {"x": 3, "y": 4}}}`.
    static ControlMapping from(const Value& config);

    Named<std::string> buttons = {};
    /// Without it, both sticks follow every axis.
    std::optional<StickAxes> axis = {};
};

/// A set of button states.
class ButtonStates {
public:
    bool has(ButtonState state) const { return (_bits & bitOf(state)) != 0; }
    void add(ButtonState state) { _bits |= bitOf(state); }

private:
    static unsigned bitOf(ButtonState state) { return 1U << static_cast<unsigned>(state); }

    unsigned _bits = 0;
};

/// Turns keys, mouse buttons, the wheel and controllers into buttons whose state moves on once a frame, and binds
/// actions to them. A `name` is an action, standing for its buttons, or else a button. Players count from 1.
class Input : Member {
public:
    using ButtonState = brondel::ButtonState;
    using ButtonPhase = platform::KeyPhase;
    using ThumbStick = brondel::ThumbStick;

    struct MouseButton {
        static constexpr std::string_view Primary = "primary", Secondary = "secondary", Middle = "middle";
    };
    struct MouseScroll {
        static constexpr std::string_view Left = "scrollLeft", Right = "scrollRight", Up = "scrollUp",
                                          Down = "scrollDown";
    };
    struct MouseScrollDirection {
        static constexpr int Left = -1, Right = 1, Up = 1, Down = -1;
    };
    struct ControllerType {
        static constexpr std::string_view Nimbus = "Nimbus", SwitchPro = "Pro Controller";
    };

    static constexpr int maxPlayers = 4;

    using Member::Member;

    void init();
    void destroy() { _subscriptions.clear(); }
    /// Moves every button's state on, and sends the `ButtonEvent`s.
    void update(float dt = 1);

    /// An empty list unbinds the action.
    void registerAction(std::string_view action, std::vector<std::string> buttons, int player = 1);
    /// The bound buttons, or else the name itself.
    std::vector<std::string> getAction(std::string_view action, int player = 1) const;
    /// The actions that bind the button, or else the button itself.
    std::vector<std::string> getActionsFromButton(std::string_view button, int player = 1) const;

    void setButtonPhase(std::string_view button, ButtonPhase phase, int player = 1);
    std::optional<ButtonPhase> getButtonPhase(std::string_view button, int player = 1) const;
    bool isButtonInPhase(std::string_view button, ButtonPhase phase, int player = 1) const;
    void setButtonState(std::string_view button, ButtonState state, int player = 1);
    /// Nothing for a button that has never been used.
    std::optional<ButtonState> getButtonState(std::string_view button, int player = 1) const;

    /// The empty name stands for any button.
    bool isButtonInState(std::string_view name, ButtonState state, int player = 1) const;
    /// Every state in which `isButtonInState` would find the name, from one lookup, for a part that asks after several.
    ButtonStates getButtonStates(std::string_view name, int player = 1) const;
    /// The state of the first button that the action binds, or of the name itself.
    std::optional<ButtonState> getFirstButtonState(std::string_view action, int player = 1) const;
    /// The first button that is.
    std::optional<std::string> isAnyButtonInState(ButtonState state, int player = 1) const;
    /// Exactly `Pressed`, so not in the frame of the press.
    bool isButtonPressed(std::string_view name, int player = 1) const;
    bool isButtonReleased(std::string_view name, int player = 1) const;
    bool wasButtonJustPressed(std::string_view name, int player = 1) const;
    bool wasButtonJustReleased(std::string_view name, int player = 1) const;

    /// Nothing before the first mouse event; `getMouseX` and `getMouseY` then give the content centre.
    std::optional<Point> getMousePosition() const { return _mousePosition; }
    float getMouseX() const;
    float getMouseY() const;
    float getMouseScrollX() const { return _mouseScroll.x; }
    float getMouseScrollY() const { return _mouseScroll.y; }
    int getMouseScrollDirectionX() const { return (_mouseScroll.x > 0) - (_mouseScroll.x < 0); }
    int getMouseScrollDirectionY() const { return (_mouseScroll.y > 0) - (_mouseScroll.y < 0); }

    /// From -1 to 1 on both axes, with no dead zone.
    Point getStickValues(ThumbStick stick, int player = 1) const;
    float getStickDistance(ThumbStick stick, int player = 1) const;
    /// Clockwise in (0, 360], straight up being 360, plus the offset. Nothing at rest.
    std::optional<float> getStickAngle(ThumbStick stick, float offset = 0, int player = 1) const;

    /// Whether the system's back key is kept from ending the program.
    void shouldBackButtonBeCaught(bool isCaught) { _catchesBackButton = isCaught; }
    bool shouldBackButtonBeCaught() const { return _catchesBackButton; }
    void mapControls(ControlMapping mapping, int player = 1);
    std::string_view getMappedName(std::string_view name, int player = 1) const;

    /// 1 without a device.
    static std::optional<int> getPlayerNumberFromDevice(const std::optional<platform::InputDevice>& device);
    const platform::InputDevice* getDeviceFromPlayerNumber(int player = 1) const;
    std::optional<std::string> getControllerTypeFromPlayerNumber(int player = 1) const;
    void vibrateDevice(int player = 1) const;
    int getPlayerCount() const;

private:
    struct Player {
        Named<ButtonPhase> phases;
        Named<ButtonState> states;
        Named<std::vector<std::string>> actions;
        ControlMapping mapping;
        ThumbSticks sticks;
    };

    /// Null outside 1 to `maxPlayers`.
    Player* findPlayer(int number);
    /// Outside that range, a player who has never touched anything.
    const Player& playerAt(int number) const;
    void mouse(const platform::MouseEvent& event);
    void turnWheel(std::string_view button);
    void startWheelStep();
    void key(const platform::KeyEvent& event);
    void axis(const platform::AxisEvent& event);

    std::array<Player, maxPlayers> _players;
    Player _nobody;
    std::optional<Point> _mousePosition;
    Point _mouseScroll;
    std::vector<std::string_view> _wheelSteps;
    bool _catchesBackButton = false;
    std::vector<Subscription> _subscriptions;
};

} // namespace brondel
