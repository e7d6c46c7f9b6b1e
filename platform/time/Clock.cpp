/*
 * Reads the system's clocks and formats dates. Time since launch comes from the steady clock,
 * which does not jump when the wall clock is set; only `epochSeconds` follows the wall clock.
 */
#include "platform/time/Clock.hpp"

#include <array>
#include <chrono>
#include <ctime>

namespace platform {
namespace {

double steadyMilliseconds() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace

SystemClock::SystemClock() : _launch(steadyMilliseconds()) {}

double SystemClock::now() const {
    return steadyMilliseconds() - _launch;
}

std::int64_t SystemClock::epochSeconds() const {
    return std::time(nullptr);
}

double SystemClock::processorSeconds() const {
    // Processor time used by the process, which barely grows while it sleeps.
    return double(std::clock()) / CLOCKS_PER_SEC;
}

std::string formatDate(const std::string& format, std::int64_t epochSeconds) {
    const bool isUniversal = format.starts_with('!');
    const std::time_t time = epochSeconds;
    std::tm calendar{};
    if (!(isUniversal ? gmtime_r(&time, &calendar) : localtime_r(&time, &calendar)))
        return {};
    std::array<char, 256> text{};
    // The leading "!" is skipped. A result that does not fit in 256 bytes with its terminator
    // comes back empty.
    return {text.data(), std::strftime(text.data(), text.size(), &format[isUniversal ? 1 : 0], &calendar)};
}

} // namespace platform
