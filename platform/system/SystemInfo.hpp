#pragma once

#include "platform/base/Geometry.hpp"

#include <optional>
#include <string>

namespace platform {

/// Where the game runs. It is handed in, so that tests can be a phone, a television or a console.
struct SystemInfo {
    /// "linux", "macos", "win32", "android", "ios", "tvos", "html5" or "nx64".
    std::string platform = "linux";
    /// "device", "simulator" or "browser".
    std::string environment = "device";
    std::string model = "Desktop";
    std::string architecture = "x86_64";
    std::string targetStore = "none";
    std::optional<int> androidApiLevel = {};
    /// Filled in from the graphics driver when empty.
    std::string glRenderer = {};
    /// The room that the desktop leaves for a window, in pixels. Filled in from the display when empty; unknown off
    /// screen.
    std::optional<PixelSize> screenSize = {};
    /// Two lower-case letters.
    std::string language = "en";
    std::string appName = "Velmarine";
    std::string appVersion = "1.1.0";
    std::string build = "1";
    Insets safeAreaInsets = {};
    float statusBarHeight = 0;
    std::string manufacturer = "unknown";
    std::string platformVersion = "unknown";

    /// This computer.
    static SystemInfo detect();
};

} // namespace platform
