#pragma once

#include <cstdint>
#include <memory>

namespace platform {

class Clock;
class Display;
class EventBus;
class Files;
class Http;
class Input;
class Lifetimes;
class Log;
class Mixer;
class Physics;
class Plugin;
class Scheduler;
class Window;
struct EngineOptions;
struct SystemInfo;

/// Sent once a frame, after input, timers, tweens and physics and before drawing.
struct FrameEvent {
    std::int64_t frame = 0;
    double time = 0;
};

/// `Suspend` always comes before `Exit`, and also when the window is minimised.
enum class SystemEvent { Suspend, Resume, Exit };

/// The window has changed shape, and the content area may have changed with it.
struct ResizeEvent {};

/// Owns every service of the platform, and runs the frames. Include the header of each service that you use.
class Engine {
    struct Services;
    std::unique_ptr<Services> _services;

public:
    /// Throws `StartupError` where there is no display or no graphics context.
    explicit Engine(EngineOptions options);
    ~Engine();

    Log& log;
    EventBus& events;
    Lifetimes& lifetimes;
    const Clock& clock;
    const SystemInfo& system;
    Files& files;
    Window& window;
    Display& display;
    Scheduler& scheduler;
    Input& input;
    Mixer& mixer;
    Physics& physics;
    Http& http;
    /// Null where the build has none.
    Plugin* const steam;
    Plugin* const attribution;
    /// For whoever needs random numbers to start from.
    const std::uint32_t seed;

    /// One frame of logic. It draws nothing.
    void step();
    /// Steps sixty times a second, and draws when the picture has changed, until asked to exit; then `shutDown`.
    void run();

    void requestExit() { _isExitRequested = true; }
    bool isExitRequested() const { return _isExitRequested; }
    /// Sends `Suspend` and `Exit`, once.
    void shutDown();

private:
    std::int64_t _frame = 0;
    bool _isExitRequested = false;
    bool _hasShutDown = false;
};

} // namespace platform
