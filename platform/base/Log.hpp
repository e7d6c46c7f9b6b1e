#pragma once

#include "platform/base/Signal.hpp"

#include <fmt/core.h>

#include <string_view>

namespace platform {

/// The developer's log. A warning means that data is missing or damaged and the game made do.
class Log {
public:
    enum class Level { Info, Warning, Error };

    template <class... Args>
    void info(fmt::format_string<Args...> format, Args&&... args) const {
        write(Level::Info, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void warning(fmt::format_string<Args...> format, Args&&... args) const {
        write(Level::Warning, format, fmt::make_format_args(args...));
    }
    template <class... Args>
    void error(fmt::format_string<Args...> format, Args&&... args) const {
        write(Level::Error, format, fmt::make_format_args(args...));
    }

    Signal<Level, std::string_view> written;

private:
    void write(Level level, fmt::string_view format, fmt::format_args args) const;
};

} // namespace platform
