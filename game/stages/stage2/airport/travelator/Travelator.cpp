#include "game/stages/stage2/airport/Airport.hpp"

#include <cmath>

namespace game::airport {
namespace {

/// A ride past five televisions, which ends back in the lounge. The wall's bays slide by for as long as `anim` plays.
class Travelator final : public CloseUp {
public:
    using CloseUp::CloseUp;

    void onUpdate(float) override {
        if (_hasArrived)
            return;
        ++_framesRidden;
        placeBays();
        if (journey().getFrame() == journey().countFrames()) {
            _hasArrived = true;
            journey().pause();
            set(countdown, {});
            goTo(stages::main);
        }
    }

private:
    static constexpr float bayWidth = 350;
    /// Which bay is straight ahead at either end of the ride. The outermost, 0 and 6, must still fill the screen.
    static constexpr float boarding = 0.5f;
    static constexpr float alighting = 5.5f;

    void build() override {
        _journey = prop("anim");
        _bays = props("bay");
        placeBays();
    }

    void placeBays() const {
        const float duration = float(journey().countFrames() - 1) * journey().getFrameTime();
        const float ahead = std::lerp(boarding, alighting, std::min(float(_framesRidden) / duration, 1.0f));
        for (Prop* bay : _bays)
            bay->visual().x = centre().x + (float(bay->index()) - ahead) * bayWidth;
    }

    Animation& journey() const { return _journey->as<Animation>(); }

    Handle<Prop> _journey;
    mivra::Stage::Props _bays;
    int _framesRidden = 0;
    bool _hasArrived = false;
};

} // namespace

void addTravelator(ScriptRegistry& scripts) {
    scripts.add<Travelator>(stages::darkRide, stages::main);
    scripts.add<Travelator>(stages::litRide, stages::main);
}

} // namespace game::airport
