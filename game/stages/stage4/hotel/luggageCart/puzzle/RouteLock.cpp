/*
 * Compares the player's walk over the lights with a fixed route of seven positions. A click starts
 * a slide, arrive records the new position and shows one red light per move, and check runs after
 * seven moves or when no move is left. Success sets boxUnlocked and reveals the open box; failure
 * blinks the red lights and clears the path, but not the position.
 */
#include "game/stages/stage4/hotel/Hotel.hpp"

namespace game::hotel {
namespace {

constexpr int columns = 5;
constexpr int lastPosition = 15;
constexpr int gap = 6;
constexpr int firstPosition = 8;
// Moves to a neighbour as differences in position: from 8 they lead to 7, 9, 3 and 13.
constexpr std::array steps{-1, 1, -columns, columns};
// The starting position is not part of the path. Position 5 can be entered from 4 or 10, not from
// 8, so a first attempt has to fail and end on one of those two. Starting on 10 still works,
// because 10 is not yet on the path.
constexpr std::array route{5, 10, 9, 14, 13, 8, 7};

constexpr double slideTime = 500;
constexpr double blinkTime = 250;
constexpr int blinkSteps = 7;

/// A slider is walked over a grid of lights, never twice to the same. A failed attempt leaves it where it ended,
/// which is the only way to the start of the route: hence the drill on the evacuation sign.
class RouteLock final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        startAttempt();
        prop("slider").visual().setPosition(prop("yellowLight", _position).getPosition());

        onPress("yellowLight", [](Prop& lamp) { light(lamp); });
        onClick("yellowLight", [this](Prop& lamp) {
            if (!_isChecking && !isSet(boxUnlocked)) {
                play("generic-buttonOut");
                // The path grows when a slide starts but _position changes only on arrival, so a
                // move in mid-slide would be measured from the old place.
                if (!isMoving(prop("slider")) && canMoveTo(lamp.index()))
                    slideTo(lamp);
            }
            // A press lights any lamp; this puts it out again unless the move was accepted or the
            // lamp was already on the path.
            light(lamp, isOnPath(lamp.index()));
        });
    }

    void startAttempt() {
        _path.clear();
        _isChecking = false;
        lightAll("yellowLight", false);
        showRedLights(0);
    }

    bool isOnPath(int position) const { return std::ranges::count(_path, position) > 0; }

    bool canMoveTo(int position) const {
        return position >= 1 && position <= lastPosition && position != gap && !isOnPath(position) &&
               std::ranges::count(steps, position - _position) > 0;
    }

    bool isStuck() const {
        return std::ranges::none_of(steps, [this](int step) { return canMoveTo(_position + step); });
    }

    void slideTo(const Prop& lamp) {
        _path.push_back(lamp.index());
        const Point place = lamp.getPosition();
        tween(prop("slider"), {.time = slideTime, .x = place.x, .y = place.y, .onComplete = [this] { arrive(); }});
    }

    void arrive() {
        _position = _path.back();
        play("generic-beep");
        showRedLights(std::ssize(_path));
        if (_path.size() == route.size() || isStuck())
            check();
    }

    void check() {
        _isChecking = true;
        if (std::ranges::equal(_path, route)) {
            set(boxUnlocked);
            play("generic-accessGranted");
            revealStage(stages::openBox);
        } else {
            play("generic-accessDenied");
            blink(1);
        }
    }

    void blink(int step) {
        after(blinkTime, [this, step] {
            // Odd steps put the red lights out and even steps bring them back, so they flash at 2,
            // 4 and 6 before step 7 begins a new attempt. Until then _isChecking refuses moves.
            if (step == blinkSteps)
                return startAttempt();
            const bool isOn = step % 2 == 0;
            showRedLights(isOn ? std::ssize(_path) : 0);
            if (isOn)
                play("generic-beep");
            blink(step + 1);
        });
    }

    void showRedLights(std::ptrdiff_t count) {
        // Lamps count from 1, so a count of 0 hides them all.
        for (Prop* lamp : props("redLight"))
            lamp->setVisible(lamp->index() <= count);
    }

    int _position = firstPosition;
    std::vector<int> _path;
    bool _isChecking = false;
};

} // namespace

void addRouteLock(ScriptRegistry& scripts) {
    scripts.add<RouteLock>(stages::routeLock, stages::cart);
}

} // namespace game::hotel
