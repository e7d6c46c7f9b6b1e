#pragma once

#include "mivra/core/Event.hpp"

namespace mivra {

/// The press with which a drag began.
struct Press {
    explicit Press(const PointerEvent& event)
        : position(event.position), id(event.id), wasFromButton(event.wasFromButton) {}

    /// Whether the event ends the drag. An overlay earlier in the chain may have taken the release itself, so a
    /// button that is found to be up counts too.
    bool isEndedBy(const PointerEvent& event) const {
        if (event.phase)
            return event.phase == ButtonState::JustReleased || event.phase == ButtonState::Released;
        return wasFromButton && event.state == ButtonState::Released;
    }

    Point position;
    std::optional<int> id;
    bool wasFromButton;
};

} // namespace mivra
