#include "game/stages/stage2/airport/Airport.hpp"

namespace game::airport {
namespace {

constexpr StageFlag symbol{stages::caseLock, "symbol{}"};

/// Six dials, set as Maren's note tells the story of the honeymoon.
class CaseLock final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    enum Face { Aeroplane = 1, Heart, Sun, Moon };
    static constexpr int faces = 4;

    void build() override {
        for (Prop* dial : props("shape"))
            dial->as<States>().setState(_dials.start(dial->index(), random(1, faces)));
        onClick("shape", [this](Prop& dial) { turn(dial); });
    }

    void turn(Prop& dial) {
        if (isSet(caseUnlocked))
            return;
        dial.as<States>().setState(_dials.turn(dial.index()));
        play("generic-dialClick");
        if (!_dials.isSolved())
            return;

        set(caseUnlocked);
        play("generic-accessGranted");
        revealStage(stages::desk, "airport-briefcaseOpen");
    }

    Dials _dials{*this, symbol, faces, {Heart, Aeroplane, Moon, Sun, Sun, Moon}};
};

} // namespace

void addCaseLock(ScriptRegistry& scripts) {
    scripts.add<CaseLock>(stages::caseLock, stages::desk);
}

} // namespace game::airport
