#include "game/stages/stage3/alley/WithNeon.hpp"

namespace game::alley {
namespace {

/// A button for each trade. Those that prove to be open are the answer to the sign cabinet.
class NeonSign final : public WithNeon<CloseUp> {
public:
    using WithNeon::WithNeon;

private:
    void build() override {
        showSteadyNeon();
        onClick("button", [this](Prop& button) {
            if (isSet(lightFlickering))
                return;
            play("generic-buttonOut");
            set(currentLight, button["colour"]);
            set(lightFlickering);
            flickerNeon();
        });
    }
};

} // namespace

void addNeonSign(ScriptRegistry& scripts) {
    scripts.add<NeonSign>(stages::neonSign, stages::main);
}

} // namespace game::alley
