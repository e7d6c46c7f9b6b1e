#pragma once

#include "mivra/libs/Member.hpp"
#include "platform/input/PressEvent.hpp"

namespace brondel {

/// Keeps from the game each press of a finger or of the primary mouse button that begins inside an area, and reports
/// it, once it is over, by the point where it began.
class Presses {
public:
    Presses(platform::EventBus& events, const Bounds& area, std::function<void(Point start)> onRelease);
    Presses(const Presses&) = delete;

private:
    void onPress(const platform::PressEvent& event);

    Bounds _area;
    std::function<void(Point)> _onRelease;
    std::map<std::optional<int>, Point> _startsByTouch;
    Subscription _presses;
};

} // namespace brondel
