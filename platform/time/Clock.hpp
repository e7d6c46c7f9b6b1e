#pragma once

#include <cstdint>
#include <string>

namespace platform {

inline constexpr int framesPerSecond = 60;
inline constexpr double frameMilliseconds = 1000.0 / framesPerSecond;

/// All time comes from here, so that tests can hand in their own.
class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since launch.
    virtual double now() const = 0;
    virtual std::int64_t epochSeconds() const = 0;
    virtual double processorSeconds() const = 0;
};

class SystemClock final : public Clock {
public:
    SystemClock();

    double now() const override;
    std::int64_t epochSeconds() const override;
    double processorSeconds() const override;

private:
    double _launch;
};

/// Stands still until it is advanced.
class VirtualClock final : public Clock {
public:
    void advance(double milliseconds) { _now += milliseconds; }

    double now() const override { return _now; }
    std::int64_t epochSeconds() const override { return launchEpoch + std::int64_t(_now / 1000); }
    double processorSeconds() const override { return _now / 1000; }

private:
    static constexpr std::int64_t launchEpoch = 1'700'000'000;

    double _now = 0;
};

/// `strftime` in local time, or in UTC when the format begins with "!".
std::string formatDate(const std::string& format, std::int64_t epochSeconds);

} // namespace platform
