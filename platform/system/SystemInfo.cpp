/*
 * Starts from the defaults and replaces what the system reports.
 */
#include "platform/system/SystemInfo.hpp"

#include <sys/utsname.h>

#include <cstdlib>

namespace platform {

SystemInfo SystemInfo::detect() {
    SystemInfo info;
    if (utsname names{}; uname(&names) == 0) {
        info.architecture = names.machine;
        info.platformVersion = names.release;
    }
    // "de_DE.UTF-8" gives "de"; "C" has no underscore and keeps the default.
    if (const char* locale = std::getenv("LANG"); locale && std::string_view(locale).find('_') == 2)
        info.language.assign(locale, 2);
    return info;
}

} // namespace platform
