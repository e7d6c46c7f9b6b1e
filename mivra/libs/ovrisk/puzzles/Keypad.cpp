/*
 * Collects the numbers of the buttons that a touch passes over and shows a dot on each. When the
 * touch ends, a swipe is judged whatever its length, while taps add up over several touches until
 * there are as many as the required sequence has.
 */
#include "mivra/libs/ovrisk/puzzles/Keypad.hpp"

namespace ovrisk {

namespace {
constexpr float dotSize = 14;
}

std::optional<Keypad::Config> Keypad::Config::from(const platform::Value& entry) {
    const std::string action = entry["action"].text();
    const auto layout = Layout::from(entry);
    const auto order = orderFrom(entry["requiredSequence"], layout ? layout->count() : 0);
    if (!order || (action != "swipe" && action != "tap"))
        return {};
    return Config{action == "swipe" ? Action::Swipe : Action::Tap, *layout, *order};
}

Keypad::Keypad(platform::Display& display, const Setup& setup, Config config)
    : Grid(display, setup, config.layout, outlineFor(config.action)), _config(std::move(config)) {
    for (int number = 0; number < _config.layout.count(); ++number)
        _dots.emplace_back(addFigure(cell(number), outlineFor(_config.action), dotSize))->isVisible = false;
}

void Keypad::onTouchMoved(Point point) {
    const auto hit = cellAt(point);
    // A dot that already shows marks a button as entered, so resting on it or crossing it again
    // adds nothing.
    if (!hit || std::exchange(_dots[*hit]->isVisible, true))
        return;
    playSelectSound();
    // Cells count from 0 but the sequence from 1, so cell 0 is entered as 1.
    _entered.push_back(*hit + 1);
}

void Keypad::onTouchEnded(Point) {
    // A touch stops the idle timer, and a code that is left half typed would hold the splash for ever.
    if (_config.action == Action::Tap && _entered.size() < _config.requiredSequence.size()) {
        setup.host.startPuzzleHideTimer();
        return;
    }
    for (const auto& dot : _dots)
        dot->isVisible = false;
    // The exchange empties the list as it is compared, so the next attempt starts afresh with the
    // dots hidden above.
    judge(std::exchange(_entered, {}) == _config.requiredSequence);
}

} // namespace ovrisk
