/*
 * Starts tweens on the engine's scheduler and files them by name, using the map and the controls
 * inherited from `NamedTasks`. Tags take another path: they are looked up in the scheduler, so
 * those operations also reach tweens whose name has been removed.
 */
#include "mivra/libs/transition/Transition.hpp"

namespace brondel {

using platform::DisplayObject;
using platform::TweenParams;

std::string Transition::to(DisplayObject& target, TweenParams params, std::string_view id) {
    return create(target, std::move(params), Kind::To, id);
}

std::string Transition::from(DisplayObject& target, TweenParams params, std::string_view id) {
    return create(target, std::move(params), Kind::From, id);
}

std::string Transition::create(DisplayObject& target, TweenParams params, Kind kind, std::string_view id) {
    // Only the chosen branch is evaluated, so `params` is moved from once.
    platform::Task& tween = kind == Kind::To ? engine.scheduler.to(target, std::move(params))
                                             : engine.scheduler.from(target, std::move(params));
    return keep(tween, id, "transition");
}

void Transition::cancelTagged(std::string_view tag) {
    forEachTagged(tag, &platform::Task::destroy);
}

void Transition::pauseTagged(std::string_view tag) {
    forEachTagged(tag, &platform::Task::pause);
}

void Transition::resumeTagged(std::string_view tag) {
    forEachTagged(tag, &platform::Task::resume);
}

void Transition::remove(std::string_view id) {
    // Ownership is given up before the entry is erased; an entry that still owned its tween would
    // take the tween with it.
    if (auto* tween = lookUp(_tasks, id))
        tween->release();
    cancel(id);
}

void Transition::remove() {
    for (auto& [id, tween] : _tasks)
        tween.release();
    cancel();
}

void Transition::forEachTagged(std::string_view tag, void (platform::Task::*operation)()) {
    // Every timer and untagged tween carries the empty tag.
    if (tag.empty())
        return;
    // The operation is a pointer to a member function, which lets cancelling, pausing and resuming
    // share this loop.
    for (const Handle<platform::Task>& tween : engine.scheduler.tagged(tag))
        (*tween.*operation)();
}

} // namespace brondel
