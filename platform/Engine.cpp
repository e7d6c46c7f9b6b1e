/*
 * Builds the platform's services in the order of their dependencies, steps them in a fixed
 * sequence and paces those steps against drawing. The constructor makes one block that holds the
 * services and binds the engine's public references to it. The loop then wakes, takes the steps
 * that are due, draws at most once and sleeps until the next step. An exit request sets a flag
 * that ends the loop, and the shutdown events follow.
 */
#include "platform/Engine.hpp"

#include "platform/EngineOptions.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/display/Display.hpp"
#include "platform/input/Input.hpp"
#include "platform/net/Http.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/system/Memory.hpp"
#include "platform/system/Window.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/FramePacer.hpp"
#include "platform/time/Scheduler.hpp"

#include <chrono>
#include <thread>

namespace platform {
namespace {

// Fills in what the options left blank, once there is a window to ask. Values already set win. The
// result is the same object, so the options and the services share one record.
const SystemInfo& completedFrom(SystemInfo& system, const Window& window) {
    if (system.glRenderer.empty())
        system.glRenderer = window.glRenderer();
    if (!system.screenSize)
        system.screenSize = window.usableScreenSize();
    return system;
}

} // namespace

/// In the order in which they depend on each other.
struct Engine::Services {
    EngineOptions options;
    std::shared_ptr<const Clock> clock = options.clock ? options.clock : std::make_shared<SystemClock>();
    Log log = {};
    // Subscribed before the services that log are built, so that a warning from a constructor,
    // such as the mixer's, reaches the sink.
    Subscription logSink = options.logSink ? log.written.subscribe(options.logSink) : Subscription();
    EventBus events{log};
    Window window{options.system.appName, options.windowSize, options.isOffscreen};
    const SystemInfo& system = completedFrom(options.system, window);
    Files files{options.roots, log};
    Lifetimes lifetimes = {};
    Display display{window.pixelSize(), system, *clock, files, lifetimes, log, options.seed};
    Scheduler scheduler{*clock, lifetimes, events};
    Input input{*clock, events};
    Mixer mixer{options.sound, *clock, files, events, log};
    Physics physics{lifetimes, events};
    Http http{files, events};
    Subscription backKey = {};

    explicit Services(EngineOptions options) : options(std::move(options)) {}
    // The body runs before any member is destroyed, so clearing still finds every service alive.
    ~Services() { lifetimes.clear(); }
};

Engine::Engine(EngineOptions options)
    : _services(std::make_unique<Services>(std::move(options))),
      log(_services->log),
      events(_services->events),
      lifetimes(_services->lifetimes),
      clock(*_services->clock),
      system(_services->system),
      files(_services->files),
      window(_services->window),
      display(_services->display),
      scheduler(_services->scheduler),
      input(_services->input),
      mixer(_services->mixer),
      physics(_services->physics),
      http(_services->http),
      steam(_services->options.steam.get()),
      attribution(_services->options.attribution.get()),
      seed(_services->options.seed) {
    giveBackLargeBlocks();
    _services->backKey = events.on<BackKeyUnhandled>([this](const BackKeyUnhandled&) { requestExit(); });
}

Engine::~Engine() = default;

void Engine::step() {
    window.poll(*this);
    // The display takes the new size before the event goes out, so that handlers already see it.
    if (const PixelSize pixels = window.pixelSize(); pixels != display.pixelSize()) {
        display.resize(pixels);
        events.dispatch(ResizeEvent{});
    }
    input.update();
    http.update();
    mixer.update();
    scheduler.update();
    physics.update();
    display.update();
    events.dispatch(FrameEvent{++_frame, clock.now()});
    lifetimes.collect();
}

void Engine::run() {
    const auto sleepUntil = [this](double time) {
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(time - clock.now()));
    };
    // The flag is read once a wake, so a request made in a step still lets the other due steps and
    // the draw finish.
    for (FramePacer pacer(clock.now()); !_isExitRequested;) {
        for (int steps = pacer.takeDueSteps(clock.now()); steps > 0; --steps)
            step();
        bool hasDrawn = false;
        events.guard([&] {
            hasDrawn = display.draw();
            if (hasDrawn)
                window.present();
        });
        pacer.finishWake(hasDrawn);
        // With nothing due until after the next step, input may end the wait early. The sleep
        // below then still holds out until the next step, or returns at once if that has passed.
        if (pacer.latestWake() > pacer.nextStep())
            window.waitForInput(pacer.latestWake() - clock.now());
        sleepUntil(pacer.nextStep());
    }
    shutDown();
}

void Engine::shutDown() {
    // The flag is set before the events go out, so a handler that calls this again returns at
    // once.
    if (std::exchange(_hasShutDown, true))
        return;
    events.dispatch(SystemEvent::Suspend);
    events.dispatch(SystemEvent::Exit);
}

} // namespace platform
