/*
 * Maps a sideways drag to the frames of a paused animation, so that the globe turns under the hand
 * and stops at the first and last frame. The frame reached is saved in a flag during the drag and
 * restored on the next visit.
 */
#include "game/stages/stage1/school/School.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game::school {
namespace {

constexpr StageFlag currentFrame{stages::globe, "currentFrame"};
constexpr float unitsPerFrame = 10;

/// Turns under a drag, as far as the two ends of the journey that gives the long box's flags.
class Globe final : public ClassroomView<CloseUp> {
public:
    using ClassroomView::ClassroomView;

private:
    void build() override {
        showClassroom();
        // Paused so that the globe does not play on by itself and only turnTo() moves it.
        globe().pause();
        turnTo(get(currentFrame).integer(globe().countFrames() / 2));

        onDrag("globeAnim", {.begin = [this](const Drag&) { _frameAtPress = globe().getFrame(); },
                             .move =
                                 [this](const Drag& drag) {
                                     // Counting from the frame at the press keeps the rounding
                                     // from adding up over a drag. A travel of -25 gives 2 frames
                                     // forward and one of 25 gives 3 back, as floor() rounds down.
                                     // The result is left unclamped here, so that the remark below
                                     // can tell that an end was passed.
                                     const int wanted =
                                         _frameAtPress + int(std::floor(-drag.travel().x / unitsPerFrame));
                                     turnTo(wanted);
                                     set(currentFrame, globe().getFrame());
                                     // A globe that stops dead under the hand looks stuck, not finished.
                                     if ((wanted < 1 || wanted > globe().countFrames()) &&
                                         !std::exchange(_hasSaidWhereItStops, true))
                                         say("|That's as far as the journey goes. It turns back the other way.|");
                                 },
                             .end =
                                 [this](const Drag& drag) {
                                     if (isPoke(drag))
                                         say("|It won't budge for a poke. I'll have to drag it round.|");
                                 }});
    }

    void turnTo(int frame) { globe().setFrame(std::clamp(frame, 1, globe().countFrames())); }

    Animation& globe() const { return prop("globeAnim").as<Animation>(); }

    int _frameAtPress = 1;
    bool _hasSaidWhereItStops = false;
};

} // namespace

void addGlobe(ScriptRegistry& scripts) {
    scripts.add<Globe>(stages::globe, stages::main);
}

} // namespace game::school
