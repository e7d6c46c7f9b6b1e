/*
 * Settles the window's title, size and mode at start-up and applies later changes of mode. Saved
 * settings go before the configuration, and for the mode the window's present state is the last
 * resort. Both routes end in setMode(), which stores the result.
 */
#include "mivra/managers/Window.hpp"

#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "platform/system/SystemInfo.hpp"
#include "platform/system/Window.hpp"

#include <algorithm>

namespace mivra {

namespace {

constexpr std::string_view fullScreenName = "fullscreen";

// Both sides must be positive; a missing or half-given size counts as none, so the caller can go
// on to the next source.
std::optional<platform::PixelSize> sizeFrom(const Value& width, const Value& height) {
    const platform::PixelSize size{width.integer(), height.integer()};
    return size.width > 0 && size.height > 0 ? std::optional(size) : std::nullopt;
}

/// A window larger than the screen would open partly off it; it then gets the largest picture of 16 by 9 that fits.
platform::PixelSize fitted(platform::PixelSize size, const std::optional<platform::PixelSize>& screen) {
    if (!screen || (size.width <= screen->width && size.height <= screen->height))
        return size;
    // The requested shape is given up for 16 by 9. A screen of 3440 by 1440 gives min(3440, 2560),
    // so 2560 by 1440; one of 1280 by 1024 gives min(1280, 1820), so 1280 by 720.
    const int width = std::min(screen->width, screen->height * 16 / 9);
    return {width, width * 9 / 16};
}

} // namespace

Window::Window(const Context& context) : Manager(context) {
    const Value config = readConfig("window");
    const brondel::Settings& settings = Brondel.Settings;

    const Value& chosen = settings.get("windowMode") ? settings.get("windowMode") : config["mode"];
    const bool wantsFullScreen = chosen ? chosen.text() == fullScreenName : engine.window.isFullscreen();
    // Under Steam the game starts in a window, until the player has insisted.
    const bool isHeldBack = config["mode"] && Brondel.Device.isSteam() && !settings.get("windowFullscreenForced");

    if (const auto title = config["text"].optionalText())
        engine.window.setTitle(*title);
    const auto savedSize = sizeFrom(settings.get("windowWidth"), settings.get("windowHeight"));
    // With neither a saved nor a configured size the window keeps the one it has.
    if (const auto size = savedSize ? savedSize : sizeFrom(config["size"]["width"], config["size"]["height"]))
        engine.window.setSize(fitted(*size, engine.system.screenSize));
    setMode(wantsFullScreen && !isHeldBack ? Mode::FullScreen : Mode::Normal);
}

void Window::setMode(Mode mode) {
    // Set first, because isFullScreen() reads it in each of the steps below.
    _mode = mode;
    if (!isFullScreen())
        Brondel.Settings.set("windowFullscreenForced", false, true);
    engine.window.setFullscreen(isFullScreen());
    Brondel.Settings.set("windowMode", isFullScreen() ? fullScreenName : "normal");
}

} // namespace mivra
