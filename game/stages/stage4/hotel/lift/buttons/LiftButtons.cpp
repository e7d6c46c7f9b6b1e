#include "game/stages/stage4/hotel/Hotel.hpp"

namespace game::hotel {
namespace {

/// Up and down, in the order that the smoke detector blinks, open the hatch with the lift key.
class LiftButtons final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        showIf(isSet(hatchUnlocked), {"hatch", "key"});
        hideIf(isSet(keyPlaced) || wasPickedUp("liftKey"), {"key"});

        onPress("button", [this] { play("generic-buttonOut"); });
        onButtonClick("button", [this](Prop& button) {
            play("hotel-liftDing");
            if (isSet(hatchUnlocked) || !_entry.enter(button["position"]))
                return;
            set(hatchUnlocked);
            reveal({"hatch", "key"});
        });
    }

    RollingInput _entry{liftCode[0], liftCode[1], liftCode[2], liftCode[3], liftCode[4]};
};

} // namespace

void addLiftButtons(ScriptRegistry& scripts) {
    scripts.add<LiftButtons>(stages::liftButtons, stages::lift);
}

} // namespace game::hotel
