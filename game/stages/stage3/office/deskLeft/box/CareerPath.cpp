/*
 * Runs the light puzzle that locks the box on the left desk, and the view of the opened box. Each
 * click adds a light to the entered path, then redraws the path and the faint offers for the next
 * step. The finished path sets boxOpen and reveals the open box, while a wrong light blocks input
 * until a timer clears the path.
 */
#include "game/stages/stage3/office/Office.hpp"

namespace game::office {
namespace {

/// The lights that are offered next: at the start, and after each light of the right path.
std::vector<int> choicesAfter(int light) {
    // 0 stands for an empty path. The path's last light, 25, has no case, so nothing more is
    // offered after it.
    switch (light) {
    case 0:
        return {2, 3};
    case 2:
        return {3, 4, 5};
    case 5:
        return {2, 3, 4, 6, 8, 9};
    case 9:
        return {5, 6, 8, 10, 13, 14};
    case 13:
        return {8, 9, 12, 14, 17, 18};
    case 14:
        return {9, 10, 13, 15, 18, 19};
    case 17:
        return {12, 13, 16, 18, 20, 21};
    case 21:
        return {17, 18, 20, 22, 23, 24};
    case 23:
        return {20, 21, 24, 25};
    default:
        return {};
    }
}

/// A path through a diamond of lights, as on the torn plan in the bin. The first wrong step puts them all out.
class CareerPath final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    static constexpr float offered = 0.25f;

    void build() override {
        showChoices();
        onClick("light", [this](Prop& pressed) {
            // A wrong step leaves the path off track until the timer in step clears it, so clicks
            // in between do nothing.
            if (!_path.isOnTrack() || isSet(boxOpen))
                return;
            // The offers are a hint and not a limit: a light that isn't offered is entered too.
            step(pressed.index());
            showChoices();
            play("generic-beep");
        });
    }

    void step(int index) {
        if (_path.enter(index) == Verdict::Right) {
            play("generic-accessGranted");
            set(boxOpen);
            revealStage(stages::openBox);
        } else if (!_path.isOnTrack()) {
            play("generic-accessDenied");
            after(revealDelay, [this] {
                _path.clear();
                showChoices();
            });
        }
    }

    void showChoices() {
        lightAll("light", false);
        for (const int choice : choicesAfter(_path.entry().empty() ? 0 : _path.entry().back().integer()))
            prop("light", choice).visual().alpha = offered;
        // Must follow the offers, which can include lights already taken. After 2 and 5, for
        // example, 2 is offered again and would otherwise stay faint.
        for (const Value& taken : _path.entry())
            light(prop("light", taken.integer()));
    }

    // Each light here must be among choicesAfter of the one before, or the hints would mislead: 14
    // is offered after 9, and 13 after 14.
    OrderedPresses _path{2, 5, 9, 14, 13, 17, 21, 23, 25};
};

class OpenBox final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        if (cameFrom(stages::leftDesk))
            play("generic-keyHatchOpen");
        hideIf(isSet(diskInserted), {"floppy"});
    }
};

} // namespace

void addCareerPath(ScriptRegistry& scripts) {
    scripts.add<CareerPath>(stages::box, stages::leftDesk);
    scripts.add<OpenBox>(stages::openBox, stages::leftDesk);
}

} // namespace game::office
