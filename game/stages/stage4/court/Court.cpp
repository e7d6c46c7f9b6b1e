/*
 * Derives what the courtroom and its table show from progress flags and pick-ups, so neither class
 * keeps state of its own. The flags belong to the court's close-ups, the cell, the hotel and the
 * underpass, and the pictures follow them when build runs. addScripts registers both stages, then
 * calls the suitcase, graffiti and scanner functions for the court's close-ups.
 */
#include "game/stages/stage4/court/Court.hpp"

#include "game/scripts/MainStage.hpp"
#include "game/stages/stage4/cell/Cell.hpp"
#include "game/stages/stage4/hotel/Hotel.hpp"
#include "game/stages/stage4/underpass/Underpass.hpp"

namespace game::court {
namespace {

class Courtroom final : public MainStage {
public:
    using MainStage::MainStage;

private:
    void build() override {
        addExit({.closedDoor = {"door"}, .spentItems = {"youthSign"}});
        markUsedIf(wasPickedUp("stage4Key") || isSet(underpass::voiceHatchUnlocked), {"tape", "crowbar", "gavil"});
        markUsedIf(isSet(cell::buttonTaped), {"tape"});

        showIf(isSet(clueRevealed), {"scannerClue"});
        showIf(isSet(wallSmashed), {"wallSmashed"});
        // The crowbar is in view only between the smashing of the wall and its pick-up; the
        // crate's flag keeps it hidden once it has been spent there.
        hideIf(!isSet(wallSmashed) || wasPickedUp("crowbar") || isSet(hotel::crateOpened), {"crowbar"});
        hideIf(wasPickedUp("tape") || wasPickedUp("tapedMicrophone"), {"tape"});
        hideIf(wasPickedUp("gavil") || isSet(wallSmashed), {"mallet"});
        hideIf(wasPickedUp("youthSign") || isSet(clueRevealed), {"youthSign"});
        showIf(isSet(suitcaseUnlocked), {"caseOpen"});
        hideIf(!isSet(suitcaseUnlocked) || wasPickedUp("courtDoorKey"), {"caseKey"});
    }
};

class Table final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        hideIf(isSet(wallSmashed), {"mallet"});
        hideIf(wasPickedUp("youthSign") || isSet(clueRevealed), {"youthSign"});
    }
};

} // namespace

void addScripts(ScriptRegistry& scripts) {
    scripts.add<Courtroom>(stages::main);
    scripts.add<Table>(stages::table, stages::main);
    addSuitcase(scripts);
    addGraffiti(scripts);
    addScanner(scripts);
}

} // namespace game::court
