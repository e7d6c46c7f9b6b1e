/*
 * Starts timers on the engine's scheduler and files them by name through `keep`; the switch for
 * iterations within a frame belongs to the scheduler, so it is not kept per timer.
 */
#include "mivra/libs/timer/Timer.hpp"

namespace brondel {

std::string Timer::performWithDelay(double delay, std::function<void()> listener, int iterations, std::string_view id) {
    return keep(engine.scheduler.performWithDelay(delay, std::move(listener), iterations), id, "timer");
}

void Timer::allowInteratonsWithinFrame(bool isAllowed) {
    engine.scheduler.allowsIterationsWithinFrame = isAllowed;
}

bool Timer::areInteratonsWithinFrameAllowed() const {
    return engine.scheduler.allowsIterationsWithinFrame;
}

} // namespace brondel
