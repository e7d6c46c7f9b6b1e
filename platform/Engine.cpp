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
#include "platform/time/Scheduler.hpp"

#include <chrono>
#include <thread>

namespace platform {
namespace {

/// After a longer stall than this, the lost frames stay lost.
constexpr int maxCatchUpSteps = 4;

const SystemInfo& withRenderer(SystemInfo& system, const Window& window) {
    if (system.glRenderer.empty())
        system.glRenderer = window.glRenderer();
    return system;
}

} // namespace

/// In the order in which they depend on each other.
struct Engine::Services {
    EngineOptions options;
    std::shared_ptr<const Clock> clock = options.clock ? options.clock : std::make_shared<SystemClock>();
    Log log = {};
    Subscription logSink = options.logSink ? log.written.subscribe(options.logSink) : Subscription();
    EventBus events{log};
    Window window{options.system.appName, options.windowSize, options.isOffscreen};
    const SystemInfo& system = withRenderer(options.system, window);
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
    for (double due = clock.now(); !_isExitRequested;) {
        due = std::max(due, clock.now() - (maxCatchUpSteps - 1) * frameMilliseconds);
        // NOLINTNEXTLINE(clang-analyzer-security.FloatLoopCounter): a deadline, not a count, kept in bounds above
        for (const double now = clock.now(); due <= now; due += frameMilliseconds)
            step();
        events.guard([this] {
            if (display.draw())
                window.present();
        });
        std::this_thread::sleep_for(std::chrono::duration<double, std::milli>(due - clock.now()));
    }
    shutDown();
}

void Engine::shutDown() {
    if (std::exchange(_hasShutDown, true))
        return;
    events.dispatch(SystemEvent::Suspend);
    events.dispatch(SystemEvent::Exit);
}

} // namespace platform
