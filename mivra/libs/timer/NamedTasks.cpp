/*
 * Keeps scheduled tasks in a map by name, so that they can be paused, resumed or cancelled later
 * by that name. Derived classes start a task and pass it to `keep`, which files it and returns the
 * name to the caller.
 */
#include "mivra/libs/timer/NamedTasks.hpp"

#include "mivra/libs/random/Random.hpp"
#include "platform/time/Clock.hpp"

namespace brondel {

void NamedTasks::cancel(std::string_view id) {
    if (const auto found = _tasks.find(id); found != _tasks.end())
        _tasks.erase(found);
}

void NamedTasks::pause(std::string_view id) {
    // Two tests are needed: the pointer is null for an unknown name, the entry empty for a
    // finished task.
    if (const auto* task = get(id); task && *task)
        (*task)->pause();
}

void NamedTasks::resume(std::string_view id) {
    if (const auto* task = get(id); task && *task)
        (*task)->resume();
}

void NamedTasks::pause() {
    for (const auto& [id, task] : _tasks)
        pause(id);
}

void NamedTasks::resume() {
    for (const auto& [id, task] : _tasks)
        resume(id);
}

std::string NamedTasks::keep(platform::Task& task, std::string_view id, std::string_view prefix) {
    // A clock that has never been set must still leave a name to find.
    const std::int64_t highest = std::max<std::int64_t>(engine.clock.epochSeconds(), 2 * count() + 1);
    // A given name is taken as it is, even when in use; only an empty one is drawn. With 3 names
    // registered the range holds at least 7 numbers, so a free one is there to be found.
    std::string name(id);
    while (id.empty() && (name.empty() || _tasks.contains(name)))
        name = std::string(prefix) + std::to_string(Brondel.Random.standardInRange(1, highest));
    _tasks[name] = task;
    return name;
}

} // namespace brondel
