/*
 * Lets the gavel open the wall once and records that in wallSmashed, which the courtroom, its
 * table and the cleaning order read to show the same damage.
 */
#include "game/stages/stage4/court/Court.hpp"
#include "game/stages/stage4/hotel/Hotel.hpp"

namespace game::court {
namespace {

/// The gavel breaks the hoarding, behind which lies the crowbar for the hotel's crate.
class Graffiti final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        hideIf(isSet(mainDoorUnlocked), {"door"});
        hideIf(!isSet(wallSmashed), {"wallSmashed", "crowbar"});
        // Runs after the line above, since a smashed wall alone does not mean that the crowbar is
        // still there.
        hideIf(isSet(hotel::crateOpened) || wasPickedUp("stage4Key"), {"crowbar"});

        onUse("gavil", [this] {
            set(wallSmashed);
            useUp("gavil");
            show({"wallSmashed", "crowbar"});
            play("court-rightWallSmash");
        });
    }
};

class CleaningOrder final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        showIf(isSet(wallSmashed), {"wallSmashed"});
        // The paper rustles when the order is opened from the graffiti, not on arrival from
        // another stage.
        if (cameFrom(stages::graffiti))
            play("generic-paper");
    }
};

} // namespace

void addGraffiti(ScriptRegistry& scripts) {
    scripts.add<Graffiti>(stages::graffiti, stages::main);
    scripts.add<CleaningOrder>(stages::graffitiClue, stages::graffiti);
}

} // namespace game::court
