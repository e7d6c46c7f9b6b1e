/*
 * Holds the state behind one run of the splash: a step that moves forward, the display parts, the
 * jingle and the tasks still pending. `_visual` owns the display tree and the handles point into
 * it, so dropping that one member takes the backs, lettering, logo and puzzle away together. Timed
 * steps, mouse and touch events, and the puzzle through `Puzzle::Host` all work on this shared
 * state.
 */
#pragma once

#include "mivra/libs/ovrisk/Ovrisk.hpp"
#include "mivra/libs/ovrisk/Params.hpp"
#include "mivra/libs/ovrisk/Puzzle.hpp"
#include "platform/base/Signal.hpp"

namespace platform {
class Rect;
}

namespace ovrisk {

class Lettering;
class Logo;

/// One run of the splash, from its first phase to its own end.
class Splash final : public platform::Object, private Puzzle::Host {
public:
    Splash(platform::Engine& engine, Ovrisk::Listener listener);

    void build(const platform::Value& config);
    bool isActive() const { return _step > Step::Building; }

private:
    // The order matters: `isActive` compares steps with `>`.
    enum class Step { Building, Showing, Shown, Hiding };

    void onDestroy() override;
    void announce(PhaseEvent::Type type, PhaseEvent::Phase phase);
    void after(double delay, void (Splash::*step)());
    void coverScreen();

    void createLayers();
    void show();
    void onShown();
    void hide();
    void onHidden();
    void takeScreenshot();
    void playJingle();
    void stopJingle();

    void onMouse(const platform::MouseEvent& event);
    void onTouch(const platform::TouchEvent& event);

    void fetchPuzzles();
    void createPuzzle();
    bool isPuzzleOpen() const { return _puzzle && _puzzle->isVisible; }
    void showPuzzle();
    void startPuzzleHideTimer() override;
    // Cancels the idle timer; the puzzle must call `startPuzzleHideTimer` to have it run again.
    void onPuzzleInteraction() override { _hidePuzzleTimer.reset(); }
    void onPuzzleClosed() override;

    platform::Engine& _engine;
    Ovrisk::Listener _listener;
    Params _params;
    Step _step = Step::Building;

    /// Its origin is the centre of the screen.
    Owned<platform::Group> _visual;
    Handle<platform::Rect> _upperBack;
    Handle<platform::Rect> _lowerBack;
    Handle<Lettering> _text;
    Handle<Logo> _logo;
    Handle<Puzzle> _puzzle;

    platform::SoundHandle _jingle;
    // Zero when no channel is held, either before the jingle plays or once it's been given up.
    int _channel = 0;
    /// The touch that is down on the logo.
    std::optional<int> _logoTouch;
    bool _isMouseDown = false;
    bool _hasPuzzleClosed = false;

    // Kept apart from `_timers` so that each can be cancelled or replaced on its own.
    Owned<platform::Task> _jingleTimer;
    Owned<platform::Task> _hidePuzzleTimer;
    std::vector<Owned<platform::Task>> _timers;
    std::vector<platform::Subscription> _subscriptions;
};

} // namespace ovrisk
