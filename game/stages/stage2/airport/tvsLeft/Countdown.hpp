#pragma once

#include "game/scripts/Script.hpp"

namespace game::airport {

/// The seconds for which the televisions stay on, shown by the props `on` and `numbers`. The count is kept in a flag,
/// and runs down only while a stage that shows it is current.
class Countdown {
public:
    explicit Countdown(Script& script, Script::Action onEnded = {}) : _script(script), _onEnded(std::move(onEnded)) {}

    bool isRunning() const { return secondsLeft() > 0; }
    /// Goes on from where the last stage left off, if it was counting. Without a count, `on` is switched off only when
    /// asked; otherwise it stays as the stage's definition has it.
    void resume(bool switchOff = true);
    void restart();

private:
    int secondsLeft() const;
    void tick();

    Script& _script;
    Script::Action _onEnded;
    std::string _timer;
};

} // namespace game::airport
