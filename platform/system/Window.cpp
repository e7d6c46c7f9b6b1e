#include "platform/system/Window.hpp"

#include "platform/system/EventPump.hpp"

#include <dlfcn.h>
#include <epoxy/gl.h>
#include <fmt/core.h>
#include <link.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <thread>
#include <utility>

namespace platform {
namespace {

constexpr PixelSize smallestWindow{480, 320};
constexpr int largestSide = 16384;

[[noreturn]] void fail(std::string_view what) {
    throw StartupError(fmt::format("{} ({})", what, SDL_GetError()));
}

void startVideo(bool isOffscreen) {
    SDL_SetHint(SDL_HINT_APP_NAME, "Velmarine");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
    // Left to itself the library falls back on drivers that show nothing, and the game would run unseen.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, isOffscreen ? "offscreen" : "x11,wayland,kmsdrm",
                            isOffscreen ? SDL_HINT_OVERRIDE : SDL_HINT_NORMAL);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        fail("There is no display to open a window on");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
}

/// The driver that a context loaded stays in memory until the process ends, with every library that it brought in. Were
/// one unloaded, threads that had used its thread-local storage would keep pointers into freed memory, which the leak
/// checker of a test build then reads at exit.
void pinLoadedLibraries() {
    dl_iterate_phdr(
        [](dl_phdr_info* library, std::size_t, void*) {
            if (library->dlpi_name && *library->dlpi_name)
                dlopen(library->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            return 0;
        },
        nullptr);
}

} // namespace

struct Window::Native {
    bool isOffscreen = false;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::optional<EventPump> pump;
    PixelSize requestedSize;
    bool isFullscreen = false;
    bool isMouseCursorVisible = true;
    std::string offscreenClipboard;
    std::string lastOpenedUrl;

    ~Native() {
        if (context)
            SDL_GL_DeleteContext(context);
        if (window)
            SDL_DestroyWindow(window);
        if (!isOffscreen)
            SDL_Quit();
    }
};

Window::Window(const std::string& title, PixelSize size, bool isOffscreen) : _native(std::make_unique<Native>()) {
    _native->isOffscreen = isOffscreen;
    _native->requestedSize = size;
    startVideo(isOffscreen);

    _native->window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                         SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    _native->context = _native->window ? SDL_GL_CreateContext(_native->window) : nullptr;
    if (!_native->context)
        fail("OpenGL ES 3.0 is not available");
    if (isOffscreen)
        pinLoadedLibraries();

    if (!isOffscreen) {
        SDL_SetWindowMinimumSize(_native->window, smallestWindow.width, smallestWindow.height);
        SDL_GL_SetSwapInterval(1);
        _native->pump.emplace(_native->window);
    }
}

Window::~Window() = default;

void Window::setTitle(const std::string& title) {
    SDL_SetWindowTitle(_native->window, title.c_str());
}

void Window::setSize(PixelSize size) {
    _native->requestedSize = size;
    // An off-screen surface keeps the size that it was made with.
    if (_native->isOffscreen)
        return;
    SDL_SetWindowSize(_native->window, std::clamp(size.width, smallestWindow.width, largestSide),
                      std::clamp(size.height, smallestWindow.height, largestSide));
    SDL_SetWindowPosition(_native->window, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
}

PixelSize Window::requestedSize() const {
    return _native->requestedSize;
}

std::optional<PixelSize> Window::usableScreenSize() const {
    SDL_Rect bounds;
    if (_native->isOffscreen || SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(_native->window), &bounds) != 0)
        return {};
    return PixelSize{bounds.w, bounds.h};
}

PixelSize Window::pixelSize() const {
    PixelSize size;
    SDL_GL_GetDrawableSize(_native->window, &size.width, &size.height);
    return size;
}

void Window::setFullscreen(bool isFullscreen) {
    if (std::exchange(_native->isFullscreen, isFullscreen) != isFullscreen && !_native->isOffscreen)
        SDL_SetWindowFullscreen(_native->window, isFullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool Window::isFullscreen() const {
    return _native->isFullscreen;
}

void Window::setMouseCursorVisible(bool isVisible) {
    _native->isMouseCursorVisible = isVisible;
}

bool Window::isMouseCursorVisible() const {
    return _native->isMouseCursorVisible;
}

bool Window::setClipboardText(const std::string& text) {
    if (!_native->isOffscreen)
        return SDL_SetClipboardText(text.c_str()) == 0;
    _native->offscreenClipboard = text;
    return true;
}

std::string Window::clipboardText() const {
    if (_native->isOffscreen)
        return _native->offscreenClipboard;
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

bool Window::openUrl(const std::string& url) {
    if (!url.starts_with("https://") && !url.starts_with("http://") && !url.starts_with("mailto:"))
        return false;
    _native->lastOpenedUrl = url;
    return _native->isOffscreen || SDL_OpenURL(url.c_str()) == 0;
}

const std::string& Window::lastOpenedUrl() const {
    return _native->lastOpenedUrl;
}

std::string Window::glRenderer() const {
    const GLubyte* name = glGetString(GL_RENDERER);
    return name ? reinterpret_cast<const char*>(name) : "";
}

void Window::poll(Engine& engine) {
    if (!_native->pump)
        return;
    // Applied once a frame, so that a pointer that is shown and hidden again within one does not flicker.
    SDL_ShowCursor(_native->isMouseCursorVisible ? SDL_ENABLE : SDL_DISABLE);
    _native->pump->poll(engine);
}

void Window::waitForInput(double milliseconds) {
    if (milliseconds <= 0)
        return;
    // With a controller connected the library would look for input every millisecond; a plain sleep costs less.
    if (!_native->pump || SDL_NumJoysticks() > 0)
        return std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(milliseconds));
    SDL_WaitEventTimeout(nullptr, int(std::ceil(milliseconds)));
}

void Window::present() {
    // Off screen there is nothing to swap, but a benchmark must still wait for its frame.
    _native->isOffscreen ? glFinish() : SDL_GL_SwapWindow(_native->window);
}

} // namespace platform
