/*
 * Runs the televisions' count from one flag, a second at a time. `tick` lowers the flag and calls
 * `resume`, which redraws and sets the next timer, until the count is gone.
 */
#include "game/stages/stage2/airport/tvsLeft/Countdown.hpp"

#include "game/stages/stage2/airport/Airport.hpp"

namespace game::airport {
namespace {

constexpr int fullCount = 5;
constexpr double second = 1000;

} // namespace

int Countdown::secondsLeft() const {
    return _script.get(countdown).integer();
}

void Countdown::resume(bool switchOff) {
    mivra::Stage& stage = *_script.stage;
    // Without this, a restart in mid-count would leave two timers ticking.
    stage.cancelTimer(_timer);
    if (switchOff || isRunning())
        stage.getProp("on")->setVisible(isRunning());
    stage.getProp("numbers")->setVisible(isRunning());
    // The button stays in while the televisions are on, for a view that sees it from afar.
    if (Prop* button = stage.getProp("tvButton"))
        button->setVisible(isRunning());
    if (!isRunning())
        return;
    stage.getProp("numbers")->as<States>().setState(secondsLeft());
    _timer = stage.performWithDelay(second, [this] { tick(); });
}

void Countdown::restart() {
    _script.set(countdown, fullCount);
    resume();
}

void Countdown::tick() {
    const int left = secondsLeft() - 1;
    // At 1 the flag is emptied rather than set to 0, and `resume` then starts no new timer.
    _script.set(countdown, left > 0 ? Value(left) : Value());
    resume();
    if (!isRunning() && _onEnded)
        _onEnded();
}

} // namespace game::airport
