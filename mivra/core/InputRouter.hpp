#pragma once

#include "mivra/core/Event.hpp"
#include "mivra/libs/settings/Settings.hpp"

namespace platform {
struct TouchEvent;
}

namespace ovrisk {
class Ovrisk;
}

namespace mivra {

/// Offers all input to the managers, each kind along a chain of its own in which the first taker consumes it.
///
/// A click goes along two: it becomes a touch, and it shows in the pointer that is sent round once a frame.
class InputRouter : Context {
public:
    InputRouter(const Context& context, const ovrisk::Ovrisk& splash);

    /// Finds the pointer, on devices that have one, and sends it along the frame's chain.
    void routeFramePointer(float dt);
    /// Keeps the cursor, hidden, under a finger.
    void moveCursorToFinger();

private:
    /// A jump to a point of interest stands in for the mouse until the mouse moves.
    struct ForcedPosition {
        Point position;
        std::optional<Point> mouseAtJump;
    };

    /// A press that began on the menu is the menu's until it is let go, also when what it pressed closed the menu:
    /// the rest of it must not reach the stage that comes back.
    struct MenuPress {
        bool isOn = false;

        /// Follows the press through its phase; true while the phase belongs to a press begun on the menu.
        bool follow(std::optional<ButtonState> phase, bool isMenuOpen);
    };

    void onTouch(const platform::TouchEvent& event);
    void touch(const PointerEvent& event);
    void tap(const TapEvent& event);
    void button(const ButtonEvent& event);
    void answerPopup(const ButtonEvent& event);
    void runShortcut(std::string_view action);
    void onEvent(const Event& event);

    bool offerTouch(const PointerEvent& event);
    void offerFramePointer(Point position);
    std::optional<ButtonState> interactPhase() const;
    void showCursorAt(Point position);
    std::optional<Point> mousePosition();
    bool isListening() const;
    /// There is a stage, and the player has hold of neither a prop nor an icon.
    bool areHandsFree() const;
    void dismissMessage();

    const ovrisk::Ovrisk& _splash;
    brondel::SettingKey _isTrailerMode{"debugTrailerModeEnabled"};
    std::optional<PointerEvent> _followedTouch;
    std::optional<ForcedPosition> _forced;
    /// The touch and the frame's pointer each see the press, one after the other.
    MenuPress _touchPress;
    MenuPress _framePress;
    std::vector<Subscription> _subscriptions;
};

} // namespace mivra
