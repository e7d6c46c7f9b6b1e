#pragma once

#include <string>

namespace brondel {

/// The two "just" states last for exactly one frame.
enum class ButtonState { Released, JustPressed, Pressed, JustReleased };

/// Sent on `engine.events` at each change of a button's state, once for each action bound to the button.
/// `Brondel.Input` still reports the previous state while it is heard.
struct ButtonEvent {
    /// The action, or the button's own name when no action binds it.
    std::string button;
    std::string raw = {};
    ButtonState state = ButtonState::Released;
    int playerNumber = 1;
};

} // namespace brondel
