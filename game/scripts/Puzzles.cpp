/*
 * Judges the inputs of recurring locks. OrderedPresses and RollingInput hold their entry in
 * memory, while Dials and Toggles read and write each position or state through the owning
 * script's flags, so their progress is whatever those flags say.
 */
#include "game/scripts/Puzzles.hpp"

#include "mivra/props/Sprite.hpp"

#include <cmath>

namespace game {

Verdict OrderedPresses::enter(Value symbol) {
    if (isFull())
        return Verdict::Incomplete;
    _entry.push_back(std::move(symbol));
    return verdict();
}

Verdict OrderedPresses::verdict() const {
    return !isFull() ? Verdict::Incomplete : isOnTrack() ? Verdict::Right : Verdict::Wrong;
}

void OrderedPresses::restore(const Value& saved) {
    _entry = saved.list();
    // `isOnTrack` compares as many symbols as the entry has, so a longer saved list would make it
    // read past the answer's end.
    _entry.resize(std::min(_entry.size(), _answer.size()));
}

bool RollingInput::enter(Value symbol) {
    _latest.push_back(std::move(symbol));
    // For the answer 1-2-3, the inputs 1-1-2-3 drop the oldest 1 and match.
    if (_latest.size() > _answer.size())
        _latest.erase(_latest.begin());
    return _latest == _answer;
}

int Dials::reading(int dial) const {
    return std::clamp(_script.get(_family(dial)).integer(1), 1, _positions);
}

int Dials::start(int dial, int position) {
    if (!_script.isSet(_family(dial)))
        _script.set(_family(dial), position);
    return reading(dial);
}

int Dials::turn(int dial, int step) {
    _script.set(_family(dial), cycled(reading(dial), step, _positions));
    return reading(dial);
}

bool Dials::isSolved() const {
    // Dials count from 1, so the counter is raised before each reading.
    return std::ranges::all_of(_answer, [this, dial = 0](int wanted) mutable { return reading(++dial) == wanted; });
}

bool Toggles::flip(int toggle) {
    _script.set(_family(toggle), !isOn(toggle));
    return isOn(toggle);
}

bool Toggles::isSolved() const {
    return std::ranges::all_of(_answer, [this, toggle = 0](bool wanted) mutable { return isOn(++toggle) == wanted; });
}

void showReadout(std::span<Prop* const> cells, const Value::List& frames) {
    for (std::size_t place = 0; place < cells.size(); ++place) {
        auto& cell = cells[place]->as<mivra::props::Sprite>();
        cell.pause();
        cell.setVisible(place < frames.size());
        if (place < frames.size())
            cell.setFrame(frames[place].integer());
    }
}

int nearestStop(std::span<const float> stops, float value) {
    const auto nearest = std::ranges::min_element(stops, {}, [value](float stop) { return std::abs(stop - value); });
    return int(nearest - stops.begin()) + 1;
}

float nearestAngle(std::span<const float> angles, float rotation) {
    // With angles 0, 90, 180 and 270 the limit is (270 + 360) / 2 = 315: a rotation of 320 gives
    // 0, and 300 gives 270.
    return rotation >= (angles.back() + 360) / 2 ? 0 : angles[nearestStop(angles, rotation) - 1];
}

} // namespace game
