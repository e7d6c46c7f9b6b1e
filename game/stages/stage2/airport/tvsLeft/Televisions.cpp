#include "game/stages/stage2/airport/Airport.hpp"
#include "game/stages/stage2/airport/tvsLeft/Countdown.hpp"

namespace game::airport {
namespace {

/// The button that switches the televisions on, for just long enough to reach the travelator.
class Televisions final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        _countdown.resume();
        lightAll("button", _countdown.isRunning());
        onPress("button", [](Prop& button) { light(button); });
        onClick("button", [this](Prop& button) {
            light(button);
            _countdown.restart();
        });
    }

    Countdown _countdown{*this, [this] { lightAll("button", false); }};
};

} // namespace

void addTelevisions(ScriptRegistry& scripts) {
    scripts.add<Televisions>(stages::televisions, stages::main);
}

} // namespace game::airport
