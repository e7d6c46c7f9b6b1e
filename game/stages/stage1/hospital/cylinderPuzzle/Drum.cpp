#include "game/stages/stage1/hospital/Hospital.hpp"

namespace game::hospital {
namespace {

constexpr StageFlag plateRotation{stages::drum, "plateRotation"};

/// The rota drum. At each of its six stops, the plate's window shows the next name of the night shift.
class Drum final : public WardView<CloseUp> {
public:
    using WardView::WardView;

private:
    static constexpr std::array<float, 6> stops{0, 58, 116, 180, 241, 299};

    void build() override {
        showWard();
        prop("plate").visual().rotation = get(plateRotation).real();

        onClick("display", [this] {
            if (!isSet(metalPlatePlaced))
                say("|It looks like I can place something here.|");
        });
        addSocket({.item = "roundMetalPlate", .placed = metalPlatePlaced, .pictures = {"plate"}});
        onTurn("plate", [this](Prop& plate) {
            plate.visual().rotation = nearestAngle(stops, plate.getRotation());
            set(plateRotation, plate.getRotation());
            play("hospital-plateClick");
        });
    }
};

} // namespace

void addDrum(ScriptRegistry& scripts) {
    scripts.add<Drum>(stages::drum, stages::main);
}

} // namespace game::hospital
