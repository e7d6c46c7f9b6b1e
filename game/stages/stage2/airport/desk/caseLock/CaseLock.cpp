/*
 * Draws the lock's dials and turns the one that is clicked. `_dials`, which the lounge and the
 * desk also get from `SeesTheCaseDials`, holds the faces and tells when all are right.
 */
#include "game/stages/stage2/airport/desk/Baggage.hpp"
#include "game/stages/stage2/airport/desk/CaseDials.hpp"

namespace game::airport {
namespace {

/// Six dials on the suitcase. The shelf above the desk shows beyond them.
class CaseLock final : public SeesTheCaseDials<CloseUp> {
public:
    using SeesTheCaseDials::SeesTheCaseDials;

private:
    void build() override {
        const Baggage baggage(*this);
        for (const char* item : {"skull", "statue"})
            showIf(baggage.isOnShelf(item), {pictureOf("shelf", item)});
        showDials("shape");
        onClick("shape", [this](Prop& dial) { turn(dial); });
    }

    void turn(Prop& dial) {
        // Once the case is open the dials no longer turn, so the steps below, from `caseUnlocked`
        // to showing the desk, happen once.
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
};

} // namespace

void addCaseLock(ScriptRegistry& scripts) {
    scripts.add<CaseLock>(stages::caseLock, stages::desk);
}

} // namespace game::airport
