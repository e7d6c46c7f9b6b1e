/*
 * Counts frames and derives play time, frame length and average rate from that count. Once `init`
 * has subscribed, `enterFrame` runs for each frame event and updates the values that the getters
 * hand out. The stopwatch keeps its own start time and works without `init`.
 */
#include "mivra/libs/time/Time.hpp"

#include "mivra/libs/maths/Maths.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/base/Log.hpp"
#include "platform/time/Clock.hpp"

namespace brondel {

using platform::framesPerSecond;

void Time::init(std::int64_t frames) {
    // Must come first: it ends an earlier subscription, so that a second `init` does not count
    // frames twice, and it zeroes `_frames`.
    destroy();
    _frames = frames;
    _startSeconds = engine.clock.epochSeconds();
    _frameEvents = engine.events.on(this, &Time::enterFrame);
}

void Time::destroy() {
    _frameEvents.reset();
    _delta = _fps = 0;
    _previousTime = 0;
    _frames = 0;
}

Time::Duration Time::framesToTime(std::int64_t frames) {
    // At 60 frames per second, 5430 frames are 90 whole seconds, so 1 minute and 30 seconds; the
    // 30 frames left over give 30 * 1000 / 60 = 500 milliseconds. Multiplying before dividing
    // matters, since 30 / 60 is 0 in integers.
    const std::int64_t seconds = frames / framesPerSecond;
    return {.days = static_cast<int>(seconds / 86400),
            .hours = static_cast<int>(seconds % 86400 / 3600),
            .minutes = static_cast<int>(seconds % 3600 / 60),
            .seconds = static_cast<int>(seconds % 60),
            .milliseconds = static_cast<int>(frames % framesPerSecond * 1000 / framesPerSecond)};
}

double Time::date(double offset, double scale) const {
    return offset + static_cast<double>(_frames) / framesPerSecond * scale;
}

std::string Time::date(double offset, double scale, const std::string& format) const {
    return platform::formatDate(format, static_cast<std::int64_t>(date(offset, scale)));
}

void Time::start() {
    _stopwatchStart = engine.clock.now();
}

double Time::stop(std::string_view label) const {
    const double elapsed = engine.clock.now() - _stopwatchStart;
    engine.log.info("{} = {:.2f} ms", label, elapsed);
    return Maths::round(elapsed, 2);
}

void Time::enterFrame(const platform::FrameEvent&) {
    ++_frames;
    const double now = engine.clock.now();
    _delta = static_cast<float>((now - std::exchange(_previousTime, now)) / platform::frameMilliseconds);
    // Whole seconds, so this is 0 at first and must not be divided by.
    const std::int64_t seconds = engine.clock.epochSeconds() - _startSeconds;
    _fps = seconds > 0 ? static_cast<float>(_frames) / static_cast<float>(seconds) : 0;
}

} // namespace brondel
