/*
 * Runs timers and tweens on one clock. Both are tasks made through the lifetimes object and held
 * here by handles, which read as null once a task is gone. Each update gives a task the time since
 * it was last advanced; the task decides what has come due and destroys itself when its iterations
 * run out. Callbacks may pause or destroy tasks and start others, so state is checked again after
 * them.
 */
#include "platform/time/Scheduler.hpp"

#include "platform/base/EventBus.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/time/Clock.hpp"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

/// Thirty frames must make 500 ms, whatever the rounding.
constexpr double tolerance = 1e-3;

class Timer final : public Task {
public:
    Timer(double delay, std::function<void()> callback, int iterations, const bool& catchesUp)
        : _delay(delay), _callback(std::move(callback)), _iterationsLeft(iterations), _catchesUp(catchesUp) {}

private:
    void advance(double milliseconds) override {
        _waited += milliseconds;
        // Checked again after each firing, since the callback may have paused or destroyed this
        // timer.
        while (_waited + tolerance >= _delay && !isDestroyed() && !isPaused()) {
            const bool mayFireAgain = _catchesUp && _delay > 0;
            // Without catching up, the surplus is capped at one delay: with a delay of 100 and 350
            // waited, 100 is kept and the timer fires again on its next advance. A delay of 0
            // takes this branch too, or the loop would not end.
            _waited = mayFireAgain ? _waited - _delay : std::min(_waited - _delay, _delay);
            // A count of zero or less repeats until something destroys the timer. The last firing
            // marks it destroyed before the callback runs.
            if (_iterationsLeft > 0 && --_iterationsLeft == 0)
                destroy();
            if (_callback)
                _callback();
            if (!mayFireAgain)
                return;
        }
    }

    double _delay;
    std::function<void()> _callback;
    int _iterationsLeft;
    // A reference, so a change of the setting reaches timers already running; the flag must
    // outlive them.
    const bool& _catchesUp;
    double _waited = 0;
};

// Ties an optional goal in the parameters to the way its value is read from and written to an
// object.
struct Property {
    std::optional<float> TweenParams::*goal;
    float (*get)(const DisplayObject&);
    void (*set)(DisplayObject&, float);
};

template <float DisplayObject::*field>
constexpr Property plain(std::optional<float> TweenParams::*goal) {
    return {goal, [](const DisplayObject& object) { return object.*field; },
            [](DisplayObject& object, float value) { object.*field = value; }};
}

constexpr Property properties[] = {
    plain<&DisplayObject::x>(&TweenParams::x),
    plain<&DisplayObject::y>(&TweenParams::y),
    plain<&DisplayObject::xScale>(&TweenParams::xScale),
    plain<&DisplayObject::yScale>(&TweenParams::yScale),
    plain<&DisplayObject::rotation>(&TweenParams::rotation),
    plain<&DisplayObject::alpha>(&TweenParams::alpha),
    {&TweenParams::width, [](const DisplayObject& object) { return object.width(); },
     [](DisplayObject& object, float width) {
         // The size is set as a pair, so the other side is read back and passed along.
         object.setSize({width, object.height()});
     }},
    {&TweenParams::height, [](const DisplayObject& object) { return object.height(); },
     [](DisplayObject& object, float height) {
         object.setSize({object.width(), height});
     }},
};

// Elapsed time starts at minus the delay, so the tween begins when it reaches 0. Starting points
// are measured then, not at creation, and are kept for later iterations.
class Tween final : public Task {
public:
    Tween(DisplayObject& target, TweenParams params)
        : Task(params.tag), _target(target), _params(std::move(params)), _elapsed(-_params.delay) {}

    bool moves(const DisplayObject& object) const { return _target.get() == &object; }

    /// Jumps to the goal, and makes the place that it left the goal.
    void reverse() {
        measure();
        for (Track& track : _tracks) {
            track.property->set(*_target, track.to);
            // With x at 10 and a goal of 50, the object jumps to 50 and the goal becomes 10.
            _params.*track.property->goal = track.from;
        }
        // The stored goals are now places, not distances; left set, the flag would add them to the
        // starting point.
        _params.delta = false;
    }

private:
    struct Track {
        const Property* property;
        float from;
        float to;
    };

    void measure() {
        _tracks.clear();
        for (const Property& property : properties) {
            if (const auto goal = _params.*property.goal) {
                const float from = property.get(*_target);
                _tracks.push_back({&property, from, _params.delta ? from + *goal : *goal});
            }
        }
    }

    void advance(double milliseconds) override {
        if (!_target)
            return destroy();
        _elapsed += milliseconds;
        if (_elapsed + tolerance < 0)
            return;

        if (!std::exchange(_hasStarted, true)) {
            // Measured before `onStart`, so a tweened property that the callback changes is
            // overwritten by the step below.
            measure();
            if (_params.onStart)
                _params.onStart();
            if (isDestroyed())
                return;
        }

        const bool isAtEnd = _elapsed + tolerance >= _params.time;
        // A duration of 0 is at its end at once, so the division is not reached. The maximum
        // covers a start that the tolerance let in slightly early.
        show(_params.transition(isAtEnd ? 1 : float(std::max(_elapsed, 0.0) / _params.time)));
        // `onStep` may have destroyed the tween, which must then not complete.
        if (isAtEnd && !isDestroyed())
            endIteration();
    }

    void show(float share) {
        // The share may lie outside 0 to 1 for curves that overshoot, and `lerp` then goes past
        // the ends.
        for (const Track& track : _tracks)
            track.property->set(*_target, std::lerp(track.from, track.to, share));
        if (_params.onStep)
            _params.onStep(share);
    }

    void endIteration() {
        // The surplus counts towards the next iteration: 112 ms into a 100 ms tween leaves 12.
        _elapsed = std::min(_elapsed - _params.time, _params.time);
        if (_params.iterations <= 0 || --_params.iterations > 0)
            return;
        destroy();
        if (_params.onComplete)
            _params.onComplete();
    }

    Handle<DisplayObject> _target;
    TweenParams _params;
    std::vector<Track> _tracks;
    // Must stay declared after `_params`, whose delay initialises it.
    double _elapsed;
    bool _hasStarted = false;
};

} // namespace

Scheduler::Scheduler(const Clock& clock, Lifetimes& lifetimes, EventBus& events)
    : _clock(clock), _lifetimes(lifetimes), _events(events) {}

Task& Scheduler::performWithDelay(double delay, std::function<void()> callback, int iterations) {
    return start(_lifetimes.make<Timer>(delay, std::move(callback), iterations, allowsIterationsWithinFrame));
}

Task& Scheduler::to(DisplayObject& target, TweenParams params) {
    return start(_lifetimes.make<Tween>(target, std::move(params)));
}

Task& Scheduler::from(DisplayObject& target, TweenParams params) {
    auto& tween = _lifetimes.make<Tween>(target, std::move(params));
    // Reversed before it is started, so the target jumps at once, even when the tween has a delay.
    tween.reverse();
    return start(tween);
}

Task& Scheduler::start(Task& task) {
    // Time before the start must not count towards the first advance.
    task._lastAdvanced = _clock.now();
    _tasks.emplace_back(task);
    return task;
}

std::vector<Handle<Task>> Scheduler::tagged(std::string_view tag) const {
    std::vector<Handle<Task>> found;
    for (const Handle<Task>& task : _tasks)
        if (task && task->tag() == tag)
            found.push_back(task);
    return found;
}

void Scheduler::cancelTweensOf(const DisplayObject& target) {
    // Finished tasks and timers give null from the cast and are passed over. The list is not
    // shortened here, as an update may be walking it.
    for (const Handle<Task>& task : _tasks)
        if (auto* tween = dynamic_cast<Tween*>(task.get()); tween && tween->moves(target))
            tween->destroy();
}

void Scheduler::update() {
    const double now = _clock.now();

    // What a callback starts is appended, and waits for the next frame.
    for (std::size_t i = 0, count = _tasks.size(); i < count; ++i) {
        // Fetched by index on each pass, because a callback that starts a task may reallocate the
        // list.
        Task* task = _tasks[i].get();
        if (!task)
            continue;
        // The mark moves on for paused tasks as well, so the time spent paused is not delivered in
        // one lump on resuming.
        const double elapsed = now - std::exchange(task->_lastAdvanced, now);
        if (!task->isPaused())
            _events.guard([task, elapsed] { task->advance(elapsed); });
    }
    std::erase_if(_tasks, [](const Handle<Task>& task) { return !task; });
}

} // namespace platform
