#pragma once

#include "mivra/libs/Member.hpp"

#include <cstdint>

namespace brondel {

/// The frame clock, and a stopwatch.
class Time : Member {
public:
    struct Duration {
        int days = 0;
        int hours = 0;
        int minutes = 0;
        int seconds = 0;
        int milliseconds = 0;

        bool operator==(const Duration&) const = default;
    };

    using Member::Member;

    /// Starts counting. Call it before anything that reads `delta` listens for frames.
    void init(std::int64_t frames = 0);
    void destroy();

    /// How long the last frame took, in frames: 2 after a frame that took twice its time.
    float delta() const { return _delta; }
    /// The average since `init`; 0 during the first second.
    float fps() const { return _fps; }
    void setFrames(std::int64_t frames = 0) { _frames = frames; }
    std::int64_t getFrames() const { return _frames; }
    static Duration framesToTime(std::int64_t frames);
    Duration framesToTime() const { return framesToTime(_frames); }
    /// The seconds that the counted frames stand for, scaled and added to an offset.
    double date(double offset = 0, double scale = 1) const;
    /// The same as a calendar time, formatted by `strftime`.
    std::string date(double offset, double scale, const std::string& format) const;

    void start();
    /// Logs the milliseconds since `start`, and returns them rounded to two decimals.
    double stop(std::string_view label = "Time") const;

private:
    void enterFrame(const platform::FrameEvent& event);

    Subscription _frameEvents;
    float _delta = 0;
    float _fps = 0;
    double _previousTime = 0;
    double _stopwatchStart = 0;
    std::int64_t _frames = 0;
    std::int64_t _startSeconds = 0;
};

} // namespace brondel
