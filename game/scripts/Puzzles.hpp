#pragma once

#include "game/scripts/Script.hpp"

#include <algorithm>
#include <span>

// The mechanisms that recur from lock to lock. They judge; the script that owns one shows and sounds it.

namespace game {

enum class Verdict { Incomplete, Right, Wrong };

/// An entry of numbers or names that is judged when it is as long as the answer.
class OrderedPresses {
public:
    OrderedPresses(std::initializer_list<Value> answer) : _answer(answer) {}

    /// A full entry takes no more until it is cleared, which is what locks the keys while a wrong one is shown.
    Verdict enter(Value symbol);
    Verdict verdict() const;
    bool isFull() const { return _entry.size() >= _answer.size(); }
    /// Whether all that has been entered so far is right.
    bool isOnTrack() const { return std::equal(_entry.begin(), _entry.end(), _answer.begin()); }
    bool contains(const Value& symbol) const { return std::ranges::count(_entry, symbol) > 0; }
    const Value::List& entry() const { return _entry; }

    void clear() { _entry.clear(); }
    /// From a flag that holds `entry()`.
    void restore(const Value& saved);

private:
    Value::List _answer;
    Value::List _entry;
};

/// Listens for its answer among the latest inputs, so that a mistake needs no reset.
class RollingInput {
public:
    RollingInput(std::initializer_list<Value> answer) : _answer(answer) {}

    /// Whether this input completes the answer.
    bool enter(Value symbol);

private:
    Value::List _answer;
    Value::List _latest;
};

/// Steps through 1 to `count`, from the last to the first and back.
constexpr int cycled(int position, int step, int count) {
    return ((position - 1 + step) % count + count) % count + 1;
}

/// A row of dials, numbered from 1, that each keep their position from 1 to `positions` in a flag of a family.
class Dials {
public:
    Dials(Script& script, StageFlag family, int positions, std::vector<int> answer)
        : _script(script), _family(family), _positions(positions), _answer(std::move(answer)) {}

    int reading(int dial) const;
    /// Gives a dial that has no position yet its first, and answers its position.
    int start(int dial, int position = 1);
    /// Answers the new position.
    int turn(int dial, int step = 1);
    bool isSolved() const;

private:
    Script& _script;
    StageFlag _family;
    int _positions;
    std::vector<int> _answer;
};

/// A row of switches, numbered from 1, that each keep their state in a flag of a family.
class Toggles {
public:
    Toggles(Script& script, StageFlag family, std::vector<bool> answer)
        : _script(script), _family(family), _answer(std::move(answer)) {}

    bool isOn(int toggle) const { return _script.isSet(_family(toggle)); }
    /// Answers the new state.
    bool flip(int toggle);
    bool isSolved() const;

private:
    Script& _script;
    StageFlag _family;
    std::vector<bool> _answer;
};

/// A slider that moves on a step at each press, and turns back at either end.
struct BouncingSlider {
    int position = 1;
    int direction = 1;

    constexpr BouncingSlider stepped(int positions) const {
        const int heading = position >= positions ? -1 : position <= 1 ? 1 : direction;
        return {position + heading, heading};
    }
};

/// Shows a row of sprites on the frames given, one each, and hides those that are left over.
void showReadout(std::span<Prop* const> cells, const Value::List& frames);

/// The place, counted from 1, of the stop that is nearest to the value; the first on a tie.
int nearestStop(std::span<const float> stops, float value);

/// The nearest of the angles, which run upwards from 0; just short of a full turn, that is 0 again.
float nearestAngle(std::span<const float> angles, float rotation);

} // namespace game
