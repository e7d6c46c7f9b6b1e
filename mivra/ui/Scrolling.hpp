#pragma once

#include "mivra/Context.hpp"
#include "mivra/ui/Press.hpp"

/// The ways in which the player moves a list. Distances are downwards, and each list keeps itself within its ends.
namespace mivra::ui {

/// How far this frame's turn of the mouse wheel moves a list.
float wheelScroll(const Context& context);
/// How far the console's second stick moves a list. The cursor stays hidden and still while the stick is tilted.
float stickScroll(const Context& context, float dt);
/// Frees the cursor. For a list that goes away, and so will not see the stick come back.
void endStickScroll(const Context& context);
/// How far a list must move to show the point of interest that was just jumped to, with a margin to spare.
/// Above the screen, this also moves the cursor by that margin.
float scrollToJump(const Context& context, float marginAbove, float marginBelow);

/// The drag of a list, and its glide once it is let go. Speeds are in units a frame.
class Fling {
public:
    struct Feel {
        /// The speed that a glide loses each frame.
        float friction = 0.1f;
        /// The share of the pointer's speed that the list keeps.
        float slippyness = 0;

        static Feel parse(const Value& config);
    };

    explicit Fling(Feel feel) : _feel(feel) {}

    /// Takes hold of a list that stands at `listY`, which stops it.
    void grab(const PointerEvent& event, float listY);
    bool isHeld() const { return _drag.has_value(); }
    /// These three are for a list that is held.
    bool isEndedBy(const PointerEvent& event) const { return _drag->press.isEndedBy(event); }
    float grabbedAt() const { return _drag->listY; }
    /// Where the pointer takes the list.
    float follow(const PointerEvent& event);
    void letGo() { _drag.reset(); }

    /// Glides at least this fast.
    void push(float speed);
    void halt() { _speed = 0; }
    /// How far the list glides in this frame. Called in every frame, since it also times the drag.
    float glide(float dt);

private:
    struct Drag {
        Press press;
        float listY;
        /// The pointer's way since the press, now and at the last frame.
        float travel = 0;
        float timedTravel = 0;
    };

    Feel _feel;
    std::optional<Drag> _drag;
    float _speed = 0;
};

} // namespace mivra::ui
