/*
 * Starts timers and transitions in registries that all stages share, and notes each one's name and
 * task in a map of this stage. Cancelling by name clears both places, and cancelling everything
 * goes by the map. An ending stage starts nothing new, though its callers still get a name back.
 */
#include "mivra/stage/Stage.hpp"

#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/random/Random.hpp"
#include "mivra/libs/timer/Timer.hpp"
#include "mivra/libs/transition/Transition.hpp"

namespace mivra {

namespace {

using Started = std::map<std::string, Handle<platform::Task>, std::less<>>;

// Tasks are kept by name, so unnamed ones get ten random characters to keep them from displacing
// each other.
std::string orRandom(std::string name, brondel::Random& random) {
    constexpr int length = 10;
    if (!name.empty())
        return name;
    return random.string(length, {.includeSymbols = false, .includeSpaces = false});
}

void cancel(brondel::NamedTasks& registry, Started& started, std::string_view name) {
    // The name may be a view of what is about to go.
    const std::string key(name);
    registry.cancel(key);
    started.erase(key);
}

/// Spares a name under which the next stage has started something of its own meanwhile.
void cancelAll(brondel::NamedTasks& registry, Started& started) {
    // The map is emptied before the loop, so nothing that happens during a cancellation can
    // disturb it. If this stage started `fade` as one task and the next stage has since put
    // another under `fade`, the tasks differ and the newer one keeps running.
    for (const auto& [name, task] : std::exchange(started, {}))
        if (const auto* current = registry.get(name); current && current->get() == task.get())
            registry.cancel(name);
}

} // namespace

std::string Stage::performWithDelay(double ms, Callback callback, int iterations, std::string name) {
    name = orRandom(std::move(name), Brondel.Random);
    if (!isEnding()) {
        Brondel.Timer.performWithDelay(ms, std::move(callback), iterations, name);
        // Fetched back from the registry, because cancelAll later compares this very task.
        _timers[name] = Brondel.Timer.get(name)->get();
    }
    return name;
}

void Stage::cancelTimer(std::string_view name) {
    cancel(Brondel.Timer, _timers, name);
}

void Stage::cancelTimers() {
    cancelAll(Brondel.Timer, _timers);
}

std::string Stage::newTransition(platform::DisplayObject& target, platform::TweenParams params, TweenKind kind,
                                 std::string name) {
    using Kind = brondel::Transition::Kind;
    name = orRandom(std::move(name), Brondel.Random);
    if (!isEnding()) {
        Brondel.Transition.create(target, std::move(params), kind == TweenKind::To ? Kind::To : Kind::From, name);
        _transitions[name] = Brondel.Transition.get(name)->get();
    }
    return name;
}

void Stage::cancelTransition(std::string_view name) {
    cancel(Brondel.Transition, _transitions, name);
}

void Stage::cancelTransitions() {
    cancelAll(Brondel.Transition, _transitions);
}

} // namespace mivra
