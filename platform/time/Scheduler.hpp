#pragma once

#include "platform/base/Object.hpp"
#include "platform/time/Easing.hpp"

#include <functional>
#include <optional>
#include <string>

namespace platform {

class Clock;
class DisplayObject;
class EventBus;

/// An iteration count that never runs out.
inline constexpr int forever = -1;

/// A running timer or tween. `destroy` cancels it, so an `Owned<Task>` cannot outlive its owner, and a
/// `Handle<Task>` is empty once it has finished.
class Task : public Object {
public:
    void pause() { _isPaused = true; }
    void resume() { _isPaused = false; }
    bool isPaused() const { return _isPaused; }
    const std::string& tag() const { return _tag; }

protected:
    explicit Task(std::string tag = {}) : _tag(std::move(tag)) {}

private:
    friend class Scheduler;

    virtual void advance(double milliseconds) = 0;

    std::string _tag;
    double _lastAdvanced = 0;
    bool _isPaused = false;
};

/// The properties that are given move; the others are left alone. Times are in milliseconds.
struct TweenParams {
    double time = 500;
    double delay = 0;
    Easing transition = {};
    std::optional<float> x = {};
    std::optional<float> y = {};
    std::optional<float> xScale = {};
    std::optional<float> yScale = {};
    std::optional<float> rotation = {};
    std::optional<float> alpha = {};
    std::optional<float> width = {};
    std::optional<float> height = {};
    /// The values are offsets from where the target stands.
    bool delta = false;
    int iterations = 1;
    std::string tag = {};
    std::function<void()> onStart = {};
    /// Called at every step with the eased progress, to move what is not a display property.
    std::function<void(float)> onStep = {};
    std::function<void()> onComplete = {};
};

/// Timers and tweens. However short one is, it completes on a later frame than the call that starts it.
class Scheduler {
public:
    Scheduler(const Clock& clock, Lifetimes& lifetimes, EventBus& events);

    /// Calls back after the delay, `iterations` times; 0 or less repeats for ever.
    Task& performWithDelay(double delay, std::function<void()> callback, int iterations = 1);

    /// Moves the target to the given values. A tween whose target is destroyed ends without completing.
    Task& to(DisplayObject& target, TweenParams params);
    /// Puts the target at the given values at once, and moves it back.
    Task& from(DisplayObject& target, TweenParams params);

    std::vector<Handle<Task>> tagged(std::string_view tag) const;
    void cancelTweensOf(const DisplayObject& target);

    /// Whether a timer that is shorter than a frame catches up within one. Otherwise it fires once a frame.
    bool allowsIterationsWithinFrame = false;

    void update();

private:
    Task& start(Task& task);

    const Clock& _clock;
    Lifetimes& _lifetimes;
    EventBus& _events;
    std::vector<Handle<Task>> _tasks;
};

} // namespace platform
