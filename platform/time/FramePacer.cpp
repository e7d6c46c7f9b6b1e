/*
 * Turns elapsed time into whole steps against a moving deadline; `finishWake` relies on the count
 * left by `takeDueSteps`.
 */
#include "platform/time/FramePacer.hpp"

#include "platform/time/Clock.hpp"

#include <algorithm>

namespace platform {

int FramePacer::takeDueSteps(double now) {
    // After a 200 ms stall the deadline moves up to 50 ms ago, leaving four steps at most.
    _due = std::max(_due, now - (maxCatchUpSteps - 1) * frameMilliseconds);
    _stepsTaken = 0;
    // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): a deadline, not a count, kept in bounds above
    for (; _due <= now; _due += frameMilliseconds)
        ++_stepsTaken;
    return _stepsTaken;
}

void FramePacer::finishWake(bool hasDrawn) {
    _stillFrames = hasDrawn ? 0 : _stillFrames + _stepsTaken;
}

double FramePacer::latestWake() const {
    return _stillFrames >= stillFramesBeforeResting ? _due + (framesPerRestingWake - 1) * frameMilliseconds : _due;
}

} // namespace platform
