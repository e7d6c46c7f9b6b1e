/*
 * Answers questions about the build from its configuration, with the system's version and the
 * clock as fallbacks.
 */
#include "mivra/managers/Build.hpp"

#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/device/Device.hpp"
#include "platform/display/Display.hpp"
#include "platform/system/SystemInfo.hpp"
#include "platform/time/Clock.hpp"

#include <fmt/core.h>

namespace mivra {

Build::Build(const Context& context) : Manager(context), _config(readConfig("build")) {}

std::string Build::versionNumber() const {
    return _config["version"].text(engine.system.appVersion.empty() ? "0.0.1" : engine.system.appVersion);
}

std::string Build::buildNumber() const {
    // Without a configured number the time of the call serves, so the result changes from minute
    // to minute.
    return _config["build"].text(platform::formatDate("%Y.%m.%d.%H%M", engine.clock.epochSeconds()));
}

int Build::maxImageSuffix() const {
    const std::string suffix = engine.display.imageSuffix();
    // The digit is read from a suffix such as "@2x", and an empty suffix counts as 4. Android and
    // the web go no higher than 2 in that case, so "" gives 2 there and 4 elsewhere.
    const int factor = suffix.empty() ? 4 : suffix[1] - '0';
    return factor == 4 && (Brondel.Device.isAndroid() || Brondel.Device.isWeb()) ? 2 : factor;
}

std::string Build::maxImageSuffixText() const {
    return fmt::format("@{}x", maxImageSuffix());
}

} // namespace mivra
