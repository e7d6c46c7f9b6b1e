/*
 * Formats a message and passes it with its level to `written`.
 */
#include "platform/base/Log.hpp"

namespace platform {

void Log::write(Level level, fmt::string_view format, fmt::format_args args) const {
    written(level, fmt::vformat(format, args));
}

} // namespace platform
