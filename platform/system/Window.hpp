#pragma once

#include "platform/base/Geometry.hpp"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

namespace platform {

class Engine;

/// The program cannot run here; the message is one line for the player.
struct StartupError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The window with its graphics context, and the desktop's services around it.
class Window {
public:
    /// An off-screen window needs no display, and touches neither the clipboard nor the browser.
    Window(const std::string& title, PixelSize size, bool isOffscreen);
    ~Window();

    void setTitle(const std::string& title);
    void setSize(PixelSize size);
    /// The size last asked for; an off-screen surface keeps the one that it was made with.
    PixelSize requestedSize() const;
    /// The part of its screen that the desktop leaves for windows; none off screen.
    std::optional<PixelSize> usableScreenSize() const;
    /// The size of what is drawn, which on a dense screen is more than was asked for.
    PixelSize pixelSize() const;
    void setFullscreen(bool isFullscreen);
    bool isFullscreen() const;
    void setMouseCursorVisible(bool isVisible);
    bool isMouseCursorVisible() const;

    bool setClipboardText(const std::string& text);
    std::string clipboardText() const;
    /// Opens a web or mail address in the player's own program.
    bool openUrl(const std::string& url);
    const std::string& lastOpenedUrl() const;

    std::string glRenderer() const;
    /// Hands what has happened since the last frame to the engine.
    void poll(Engine& engine);
    /// Returns when the player does something, or when the time has passed. What happened is left for `poll`.
    void waitForInput(double milliseconds);
    void present();

private:
    struct Native;
    std::unique_ptr<Native> _native;
};

} // namespace platform
