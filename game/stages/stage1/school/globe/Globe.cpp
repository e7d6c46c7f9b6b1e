#include "game/stages/stage1/school/School.hpp"

#include <cmath>

namespace game::school {
namespace {

constexpr StageFlag currentFrame{stages::globe, "currentFrame"};
constexpr float unitsPerFrame = 10;

/// Turns under a drag, as far as the two ends of the journey that gives the long box's flags.
class Globe final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        globe().pause();
        turnTo(get(currentFrame).integer(globe().countFrames() / 2));

        onDrag("globeAnim", {.begin = [this](const Drag&) { _frameAtPress = globe().getFrame(); },
                             .move =
                                 [this](const Drag& drag) {
                                     turnTo(_frameAtPress + int(std::floor(-drag.travel().x / unitsPerFrame)));
                                     set(currentFrame, globe().getFrame());
                                 }});
    }

    void turnTo(int frame) {
        if (frame >= 1)
            globe().setFrame(std::min(frame, globe().countFrames()));
    }

    Animation& globe() const { return prop("globeAnim").as<Animation>(); }

    int _frameAtPress = 1;
};

} // namespace

void addGlobe(ScriptRegistry& scripts) {
    scripts.add<Globe>(stages::globe, stages::main);
}

} // namespace game::school
