#pragma once

#include "platform/base/Geometry.hpp"

#include <optional>

namespace platform {

/// Either end of a press of a finger or of the primary mouse button. It comes ahead of the mouse, touch and tap events
/// of that press, so that what lies over the game can keep the press from it.
struct PressEvent {
    /// None for the mouse.
    std::optional<int> touchID;
    bool isDown = false;
    Point position;
    /// Set it at both ends, and no other event tells of this press.
    mutable bool isConsumed = false;
};

} // namespace platform
