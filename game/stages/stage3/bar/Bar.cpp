/*
 * Sets up the bar's main stage and registers the scripts of its close-ups. Saloon solves nothing
 * itself: build() reads the flags that the puzzles set and the record of what was picked up, and
 * shows each hatch, chip and key to match.
 */
#include "game/stages/stage3/bar/Bar.hpp"

#include "game/scripts/MainStage.hpp"
#include "game/stages/stage3/KeyBox.hpp"

namespace game::bar {
namespace {

class Saloon final : public MainStage {
public:
    using MainStage::MainStage;

private:
    void build() override {
        addExit({.closedDoor = {"door"}, .spentItems = {"chip1", "chip2"}});
        markUsedIf(wasPickedUp("stage3Key") || isSet(blueKeyBoxUnlocked), {"magnetKey"});
        showIf(isSet(tunePlayed), {"pianoHatch"});
        hideIf(wasPickedUp("magnetKey"), {"mazeKey"});
        hideIf(!isSet(tunePlayed) || wasPickedUp("chip1"), {"mirrorChip"});
        showIf(isSet(songPicked), {"jukeboxHatch"});
        hideIf(!isSet(songPicked) || wasPickedUp("chip2"), {"jukeboxChip"});
        // A placed chip is drawn on the closed box alone; once boxOpen is set, the open box takes
        // its place.
        showIf(isSet(leftChipPlaced) && !isSet(boxOpen), {"boxChipLeft"});
        showIf(isSet(rightChipPlaced) && !isSet(boxOpen), {"boxChipRight"});
        showIf(isSet(boxOpen), {"boxOpen"});
        hideIf(!isSet(boxOpen) || wasPickedUp("barDoorKey"), {"boxKey"});
    }
};

} // namespace

void addScripts(ScriptRegistry& scripts) {
    scripts.add<Saloon>(stages::main);
    scripts.add<CloseUp>(stages::dartboard, stages::main);
    addChipBox(scripts);
    addJukebox(scripts);
    addPiano(scripts);
    addMaze(scripts);
}

} // namespace game::bar
