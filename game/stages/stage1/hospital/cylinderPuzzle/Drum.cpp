#include "game/stages/stage1/hospital/Hospital.hpp"

namespace game::hospital {
namespace {

/// The rota drum. At each of its six stops, the plate's window shows the next name of the night shift.
class Drum final : public WardView<CloseUp> {
public:
    using WardView::WardView;

private:
    void build() override {
        showWard();
        prop("plate").visual().rotation = get(plateRotation).real();

        onClick("display", [this] {
            say(isSet(metalPlatePlaced) ? "|The plate's window shows one name of the rota at a time.|"
                                        : "|It looks like I can place something here.|");
        });
        addSocket({.item = "roundMetalPlate", .placed = metalPlatePlaced, .pictures = {"plate"}});
        onTurn("plate", [this](Prop& plate) {
            plate.visual().rotation = nearestAngle(plateStops, plate.getRotation());
            // A click only clicks, so the first one that leaves the plate where it was says what the plate wants.
            if (get(plateRotation).real() == plate.getRotation() && !std::exchange(_hasSaidHowToTurn, true))
                say("|It won't budge for a poke. I'll have to drag it round.|");
            set(plateRotation, plate.getRotation());
            play("hospital-plateClick");
        });
    }

    bool _hasSaidHowToTurn = false;
};

} // namespace

void addDrum(ScriptRegistry& scripts) {
    scripts.add<Drum>(stages::drum, stages::main);
}

} // namespace game::hospital
