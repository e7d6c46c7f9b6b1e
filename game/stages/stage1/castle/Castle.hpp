#pragma once

#include "game/scripts/CloseUp.hpp"
#include "game/scripts/Locations.hpp"

namespace game::castle {

namespace stages {
inline constexpr std::string_view main = "stage1-castle";
inline constexpr std::string_view artefact = "stage1-castle-artefact";
inline constexpr std::string_view stones = "stage1-castle-artefact-close";
inline constexpr std::string_view chair = "stage1-castle-chair";
inline constexpr std::string_view leftDoor = "stage1-castle-leftDoor";
inline constexpr std::string_view steps = "stage1-castle-leftDoor-steps";
inline constexpr std::string_view darkStairs = "stage1-castle-stairs";
inline constexpr std::string_view litStairs = "stage1-castle-stairs-lit";
inline constexpr std::string_view table = "stage1-castle-table";
inline constexpr std::string_view crest = "stage1-castle-table-crestPuzzle";
inline constexpr std::string_view lamps = "stage1-castle-table-platePuzzle";
inline constexpr std::string_view vice = "stage1-castle-vice";
} // namespace stages

inline constexpr StageFlag mainDoorUnlocked = doorFlagOf(stages::main);
inline constexpr StageFlag artefactUnlocked{stages::artefact, "artefactUnlocked"};
inline constexpr StageFlag sealPlaced{stages::leftDoor, "shape{}Placed"};
inline constexpr StageFlag doorOpen{stages::leftDoor, "doorOpen"};
inline constexpr StageFlag jarPlaced{stages::darkStairs, "jarPlaced"};
inline constexpr StageFlag platePlaced{stages::table, "platePlaced"};
inline constexpr StageFlag boxUnlocked{stages::table, "boxUnlocked"};
inline constexpr StageFlag goldenShapesPlaced{stages::table, "goldenShapesPlaced"};
inline constexpr StageFlag customShapePlaced{stages::table, "customShapePlaced"};
inline constexpr StageFlag crestCompleted{stages::table, "flagCompleted"};
/// What lies in each of the crest's eight slots: a symbol's name, or "empty".
inline constexpr StageFlag crestPositions{stages::crest, "positions"};
inline constexpr StageFlag shapeInVice{stages::vice, "shapePlaced"};
/// The vice's slider, at one of its five stops.
inline constexpr StageFlag viceStop{stages::vice, "currentIndex"};

/// What the one lump of wax becomes at each stop of the vice.
inline constexpr std::array<std::string_view, 5> customShapes{
    "customShapeOctagon", "customShapePentagon", "customShapeStar1", "customShapeStar2", "customShapeSpikey"};

/// Whether the crest shows a symbol that one of its slots holds: the golden ones only once they have been laid in it.
bool isLaidOut(std::string_view symbol, bool areGoldenShapesPlaced);
/// The corner of the completed crest, from 1 to 4, that holds the star of wax.
int waxCornerOf(const Value& positions);
/// The stop, from 1 to 5, at which the vice's slider was left.
int viceStopOf(const Value& stop);

/// A stage that sees, across the hall or beside it, what other puzzles of the castle have changed.
template <class Base = CloseUp>
class Onlooker : public Base {
public:
    using Base::Base;

protected:
    /// The left door, raised once both its seals are in, and the golden shapes and the silver key on its steps until
    /// they are taken.
    void showLeftDoor() {
        this->showIf(this->isSet(doorOpen), {"leftDoorOpen"});
        this->hideIf(!this->isSet(doorOpen) || this->isSet(goldenShapesPlaced), {"shapesOnStairs"});
        this->showInView({{"keyOnStairs", this->isSet(doorOpen) && !this->wasPickedUp("chestKey")}});
        this->showIf(this->isSet(sealPlaced(2)), {"rightDoorShape"});
    }

    /// The standing stone's niche, open once its stones are pressed, and the wax in it until that is taken.
    void showNiche(std::string_view niche, std::string_view wax) {
        this->showIf(this->isSet(artefactUnlocked), {niche});
        this->hideIf(!this->isSet(artefactUnlocked) || this->isSet(customShapePlaced), {wax});
    }

    /// The crest in the chest, once it is completed, with its wax star in the corner where it was laid.
    void showCrest() {
        this->showIf(this->isSet(crestCompleted), {"crest"});
        this->prop("crest").template as<States>().setState(waxCornerOf(this->get(crestPositions)));
    }

    /// The table's hatch, which the completed crest opens, and the door key in it until the door is unlocked.
    void showTrap() {
        this->showIf(this->isSet(crestCompleted), {"hatch"});
        this->hideIf(!this->isSet(crestCompleted) || this->isSet(mainDoorUnlocked), {"key"});
    }
};

void addStones(ScriptRegistry& scripts);
void addLeftDoor(ScriptRegistry& scripts);
void addStairs(ScriptRegistry& scripts);
void addTable(ScriptRegistry& scripts);
void addCrest(ScriptRegistry& scripts);
void addLamps(ScriptRegistry& scripts);
void addVice(ScriptRegistry& scripts);

void addScripts(ScriptRegistry& scripts);

} // namespace game::castle
