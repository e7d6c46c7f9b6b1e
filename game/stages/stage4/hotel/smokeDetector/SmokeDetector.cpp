#include "game/stages/stage4/hotel/Hotel.hpp"

namespace game::hotel {
namespace {

constexpr double blinkTime = 500;

void darken(mivra::Stage& stage) {
    stage.hideProp("bottomLight");
    stage.hideProp("topLight");
}

/// The step after the code's last is a rest, which shows where it begins.
void blink(mivra::Stage& stage, std::size_t step) {
    darken(stage);
    stage.performWithDelay(blinkTime, [&stage, step] {
        if (step < liftCode.size())
            stage.showProp(fmt::format("{}Light", liftCode[step]));
        stage.performWithDelay(blinkTime, [&stage, step] { blink(stage, (step + 1) % (liftCode.size() + 1)); });
    });
}

/// Its two arrows blink the code of the lift's buttons.
class SmokeDetector final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override { blinkSmokeDetector(*stage); }
};

} // namespace

void blinkSmokeDetector(mivra::Stage& stage) {
    blink(stage, 0);
}

void addSmokeDetector(ScriptRegistry& scripts) {
    scripts.add<SmokeDetector>(stages::smokeDetector, stages::main);
}

} // namespace game::hotel
