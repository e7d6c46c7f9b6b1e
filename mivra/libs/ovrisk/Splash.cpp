/*
 * Takes the start-up splash from its build to its own destruction, as a chain of timed steps.
 * `build` sets up the layers and schedules `show`, which leads to `onShown`, `hide`, `onHidden`
 * and `destroy`; `_step` and the announcements mark the way. Beside this runs the puzzle: a tap on
 * the logo opens it, and its closing calls `hide`. Either side may be ready first, so `hide`
 * checks both the step and the puzzle. The listener may destroy the splash during an announcement,
 * and `after` then schedules nothing more.
 */
#include "mivra/libs/ovrisk/Splash.hpp"

#include "mivra/libs/ovrisk/Lettering.hpp"
#include "mivra/libs/ovrisk/Logo.hpp"
#include "mivra/libs/ovrisk/PuzzleList.hpp"
#include "platform/Engine.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/files/Files.hpp"
#include "platform/system/SystemInfo.hpp"
#include "platform/system/Window.hpp"

#include <fmt/core.h>

namespace ovrisk {

namespace {

using enum PhaseEvent::Type;
using enum PhaseEvent::Phase;
using platform::TouchPhase;

constexpr double jingleDelay = 650;
constexpr double logoFadeTime = 500;
/// How far the logo stands above the text's place, as a share of the text's height.
constexpr float logoLift = 0.35f;
constexpr int mouseTouchID = -1;

} // namespace

Splash::Splash(platform::Engine& engine, Ovrisk::Listener listener)
    : _engine(engine), _listener(std::move(listener)), _visual(engine.display.add<platform::Group>()) {}

void Splash::build(const platform::Value& config) {
    announce(Build, Will);
    // The listener may have destroyed the splash during the announcement.
    if (isDestroyed())
        return;
    _params = Params::from(config ? config : platform::Value::parse(_engine.files.read("ovrisk.cfg").value_or("")));
    if (_params.sound.enabled) {
        _engine.mixer.reserveChannels(1);
        _jingle = _engine.mixer.loadSound(assetPath("audio/tarrowby.wav"));
    }
    createLayers();

    // Listening only now puts the splash after, and so above, whatever the listener has set going.
    _subscriptions.push_back(_engine.events.on<platform::FrameEvent>([this](const auto&) { coverScreen(); }));
    _subscriptions.push_back(_engine.events.on(this, &Splash::onMouse));
    _subscriptions.push_back(_engine.events.on(this, &Splash::onTouch));

    // Set before the announcement, so that `isActive` is already true for the listener.
    _step = Step::Showing;
    announce(Build, Did);
    fetchPuzzles();
    after(_params.delay, &Splash::show);
}

void Splash::onDestroy() {
    _subscriptions.clear();
    _timers.clear();
    _jingleTimer.reset();
    _hidePuzzleTimer.reset();
    _jingle.reset();
    _visual.reset();
    _engine.window.setMouseCursorVisible(false);
}

void Splash::announce(PhaseEvent::Type type, PhaseEvent::Phase phase) {
    if (_listener && !isDestroyed())
        _engine.events.guard([&] { _listener({type, phase}); });
    // The listener may have added things on top; this restores the order at once, not at the next
    // frame.
    coverScreen();
}

void Splash::after(double delay, void (Splash::*step)()) {
    if (!isDestroyed())
        _timers.emplace_back(_engine.scheduler.performWithDelay(delay, [this, step] { (this->*step)(); }));
}

/// The window may change its shape at any time, and usually does as the game starts.
void Splash::coverScreen() {
    // The first announcement comes before `createLayers`, when there's nothing to fit.
    if (!_upperBack)
        return;
    const Bounds screen = _engine.display.screenBounds();
    _visual->setPosition(screen.centre());
    _visual->toFront();
    for (platform::Rect* half : {_upperBack.get(), _lowerBack.get()})
        half->setSize({screen.width(), screen.height() / 2});
}

void Splash::createLayers() {
    const auto addBack = [&](platform::Gradient::Direction outwards, float anchorY) -> platform::Rect& {
        auto& half = _visual->add<platform::Rect>(Size{});
        half.setFill(platform::Gradient{_params.colours.backCentre, _params.colours.backEdge, outwards});
        half.anchorY = anchorY;
        return half;
    };
    // The halves are anchored at the edges where they meet, the centre of the screen.
    // `coverScreen` sizes them: 480 by 160 each on a 480 by 320 screen.
    _upperBack = addBack(platform::Gradient::Direction::Up, 1);
    _lowerBack = addBack(platform::Gradient::Direction::Down, 0);

    _text = _visual->add<Lettering>(_params);
    _logo = _visual->add<Logo>(_engine, _params);
    _text->isVisible = _logo->isVisible = false;
    // Comes before the logo's line, which uses it. For a text 200 high, with neither central, the
    // text is at 0 and the logo at -70; with just the text central, -100 and -170.
    _text->y = _params.text.central ? -_text->height() / 2 : 0;
    _logo->y = _params.logo.central ? 0 : _text->y - logoLift * _text->height();
}

void Splash::show() {
    announce(Show, Will);
    _text->isVisible = !_params.text.hidden;
    _logo->isVisible = !_params.logo.hidden;
    if (_params.logo.tarrowbyy)
        _logo->startJitter();

    if (!_params.animated) {
        playJingle();
        onShown();
    } else if (!isDestroyed()) {
        _jingleTimer = _engine.scheduler.performWithDelay(jingleDelay, [this] { playJingle(); });
        // The fade runs from 500 to 1000 ms, so the jingle at 650 starts within it.
        _engine.scheduler.from(*_logo, {.time = logoFadeTime, .delay = logoFadeTime, .alpha = faint});
        after(_text->slideIn(_engine.scheduler), &Splash::onShown);
    }
}

void Splash::onShown() {
    _step = Step::Shown;
    announce(Show, Did);
    if (_listener && _params.screenshot.enabled)
        after(_params.screenshot.delay, &Splash::takeScreenshot);
    // A puzzle that closed during the show had its `hide` refused, so the hiding now follows at
    // once.
    after(_hasPuzzleClosed ? 0 : _params.duration, &Splash::hide);
}

/// Not before the show has ended, since the game's start-up depends on that order.
void Splash::hide() {
    // Both the timer and a closing puzzle come here, and whichever is first moves the step on.
    // While the puzzle is open the timer's call is dropped, and the closing makes up for it.
    if (_step != Step::Shown || isPuzzleOpen())
        return;
    _step = Step::Hiding;
    _text->isVisible = _logo->isVisible = true;
    announce(Hide, Will);

    if (!_params.animated)
        return onHidden();
    _engine.scheduler.to(*_logo, {.time = logoFadeTime, .alpha = faint});
    after(_text->slideOut(_engine.scheduler), &Splash::onHidden);
    after(jingleDelay, &Splash::stopJingle);
}

void Splash::onHidden() {
    // The channel is about to be the game's, and a late `stopJingle` must leave it alone.
    _channel = 0;
    _engine.mixer.stop();
    announce(Hide, Did);
    after(_params.delay, &Splash::destroy);
}

void Splash::takeScreenshot() {
    const platform::PixelSize pixels = _engine.display.pixelSize();
    // Sorted so that 1080 by 1920 and 1920 by 1080 share the name splash-1920x1080.jpg.
    const auto [shortSide, longSide] = std::minmax(pixels.width, pixels.height);
    _engine.display.save(*_visual, platform::Path::document(fmt::format("splash-{}x{}.jpg", longSide, shortSide)));
}

void Splash::playJingle() {
    if (_params.logo.tarrowbyy && _jingle)
        _channel = _engine.mixer.play(_jingle);
}

// A jingle still waiting is cancelled, and one that has a channel is stopped and its sound
// released.
void Splash::stopJingle() {
    _jingleTimer.reset();
    if (_channel > 0) {
        _engine.mixer.stop(std::exchange(_channel, 0));
        _jingle.reset();
    }
}

/// The first button stands for a finger.
void Splash::onMouse(const platform::MouseEvent& event) {
    _engine.window.setMouseCursorVisible(true);
    const bool isDown = event.isPrimaryButtonDown;
    // Pressing gives Began, moving while pressed Moved and releasing Ended; movement with the
    // button up sends nothing.
    const bool wasDown = std::exchange(_isMouseDown, isDown);
    if (isDown || wasDown)
        onTouch({mouseTouchID,
                 !wasDown ? TouchPhase::Began
                 : isDown ? TouchPhase::Moved
                          : TouchPhase::Ended,
                 event.position});
}

void Splash::onTouch(const platform::TouchEvent& event) {
    if (isPuzzleOpen()) {
        _puzzle->touch(event);
    } else if (event.phase == TouchPhase::Began) {
        if (_logo->isVisible && _logo->contentBounds().contains(event.position))
            _logoTouch = event.id;
    } else if (event.phase != TouchPhase::Moved && _logoTouch == event.id) {
        // The finger may have left the logo by now: just where it began counts.
        _logoTouch.reset();
        if (_step != Step::Hiding && _puzzle && _params.puzzle.enabled)
            showPuzzle();
    }
}

void Splash::fetchPuzzles() {
    if (_params.puzzleURL.empty() || _engine.system.platform == "nx64")
        return createPuzzle();
    // The reply may come after the splash has gone, hence a handle and not a bare `this`.
    PuzzleList::download(_engine, _params.puzzleURL, [splash = Handle<Splash>(*this)] {
        if (splash)
            splash->createPuzzle();
    });
}

void Splash::createPuzzle() {
    if (!_visual)
        return;
    const auto index = PuzzleList::nextIndex(_engine.files);
    if (index)
        _puzzle = PuzzleList::build(*_visual, {_engine, *this, _params.shadowHeight, *index});
    // Visible would mean open to `isPuzzleOpen`, so it waits hidden.
    if (_puzzle)
        _puzzle->isVisible = false;
}

void Splash::showPuzzle() {
    _engine.window.setMouseCursorVisible(true);
    stopJingle();
    _text->isVisible = _logo->isVisible = false;
    _puzzle->isVisible = true;
    startPuzzleHideTimer();
}

void Splash::startPuzzleHideTimer() {
    // Replaces a timer that still runs. When it fires, idling counts as a failure.
    _hidePuzzleTimer = _engine.scheduler.performWithDelay(_params.puzzle.idleTimer, [this] { _puzzle->onFail(); });
}

void Splash::onPuzzleClosed() {
    _hasPuzzleClosed = true;
    hide();
}

} // namespace ovrisk
