#pragma once

#include "mivra/libs/Member.hpp"
#include "platform/input/InputEvents.hpp"

namespace brondel {

/// Reports each press of a finger or of the primary mouse button, once it is over, by the point where it began.
class Presses {
public:
    Presses(platform::EventBus& events, std::function<void(Point start)> onRelease);
    Presses(const Presses&) = delete;

private:
    void mouse(const platform::MouseEvent& event);
    void touch(const platform::TouchEvent& event);
    void release(int pointer);

    std::function<void(Point)> _onRelease;
    std::map<int, Point> _starts;
    Subscription _mouse;
    Subscription _touches;
};

} // namespace brondel
