#include "game/stages/stage4/cell/Cell.hpp"
#include "game/stages/stage4/hotel/Hotel.hpp"

namespace game::hotel {
namespace {

/// The microphone for the cell's table, which can be taped where it lies.
class Crate final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        hideIf(isSet(cell::micPlaced) || wasPickedUp("stage4Key"), {"microphone"});

        onUse("tape", "microphone", [this] {
            useUp("tape");
            markUsed({"microphone"});
            hide({"microphone"});
            handOut({"tapedMicrophone"}, "|I taped the button of the microphone and picked it up.|");
        });
    }
};

} // namespace

void addCrate(ScriptRegistry& scripts) {
    scripts.add<Crate>(stages::crate, stages::main);
}

} // namespace game::hotel
