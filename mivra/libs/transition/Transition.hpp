#pragma once

#include "mivra/libs/timer/NamedTasks.hpp"

namespace brondel {

/// Tweens by name: `Brondel.Transition.to(door, {.time = 250, .alpha = 0}, "fadeDoor")`.
class Transition : public NamedTasks {
public:
    enum class Kind { To, From };

    using NamedTasks::NamedTasks;

    /// Each returns the tween's name. A name in use has its tween cancelled first.
    std::string to(platform::DisplayObject& target, platform::TweenParams params, std::string_view id = {});
    std::string from(platform::DisplayObject& target, platform::TweenParams params, std::string_view id = {});
    std::string create(platform::DisplayObject& target, platform::TweenParams params, Kind kind = Kind::To,
                       std::string_view id = {});

    /// These act on every tween that carries the tag, named or not, and leave the names registered.
    void cancelTagged(std::string_view tag);
    void pauseTagged(std::string_view tag);
    void resumeTagged(std::string_view tag);

    /// These forget a name, or all of them, and let the tweens run on.
    void remove(std::string_view id);
    void remove();

private:
    void forEachTagged(std::string_view tag, void (platform::Task::*operation)());
};

} // namespace brondel
