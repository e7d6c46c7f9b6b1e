#pragma once

#include "mivra/libs/timer/NamedTasks.hpp"

namespace brondel {

/// Timers by name.
class Timer : public NamedTasks {
public:
    using NamedTasks::NamedTasks;

    /// Calls back after so many milliseconds, and returns the timer's name. A name in use has its timer replaced.
    std::string performWithDelay(double delay, std::function<void()> listener, int iterations = 1,
                                 std::string_view id = {});

    void allowInteratonsWithinFrame(bool isAllowed);
    bool areInteratonsWithinFrameAllowed() const;
};

} // namespace brondel
