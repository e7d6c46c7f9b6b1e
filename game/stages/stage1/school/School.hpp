/*
 * Names the school's stages and flags, declares the functions that register its scripts, and
 * defines the base that draws the classroom's things in several views. Puzzles set the flags, and
 * showClassroom() turns them, together with what has been picked up, into visible or hidden
 * pictures. It works once per call and does not follow later changes, so a script that sets a flag
 * while its stage is open has to call it again or show the pictures itself.
 */
#pragma once

#include "game/scripts/CloseUp.hpp"
#include "game/scripts/Locations.hpp"
#include "mivra/stage/Stage.hpp"

#include <utility>

namespace game::school {

namespace stages {
inline constexpr std::string_view main = "stage1-school";
inline constexpr std::string_view boardingPass = "stage1-school-boardingPass";
inline constexpr std::string_view book = "stage1-school-book";
inline constexpr std::string_view cylinder = "stage1-school-cylinderPuzzle";
inline constexpr std::string_view globe = "stage1-school-globe";
inline constexpr std::string_view longBox = "stage1-school-longBox";
inline constexpr std::string_view openLongBox = "stage1-school-longBox-open";
inline constexpr std::string_view projector = "stage1-school-projector";
inline constexpr std::string_view volcano = "stage1-school-volcano";
inline constexpr std::string_view wallBox = "stage1-school-wallBox";
inline constexpr std::string_view openWallBox = "stage1-school-wallBox-open";
} // namespace stages

inline constexpr StageFlag mainDoorUnlocked = doorFlagOf(stages::main);
inline constexpr StageFlag screenDown{stages::main, "projectorScreenDown"};
inline constexpr StageFlag slidePlaced{stages::projector, "slidePlaced"};
// The three boxes share the key boxUnlocked and are told apart by their stage alone.
inline constexpr StageFlag cylinderUnlocked{stages::cylinder, "boxUnlocked"};
inline constexpr StageFlag longBoxUnlocked{stages::longBox, "boxUnlocked"};
inline constexpr StageFlag wallBoxUnlocked{stages::wallBox, "boxUnlocked"};

/// A stage that sees more of the classroom than its own thing. It shows whichever of the classroom's things it has a
/// picture of as they are now: the boxes, the slide and the screen, and what the projector throws.
template <class Base>
class ClassroomView : public Base {
public:
    using Base::Base;

protected:
    // Members are reached through this-> because Base is a template parameter, and plain names
    // would not be looked up in it.
    void showClassroom() const {
        const bool slideIn = this->isSet(slidePlaced);
        const bool lowered = this->isSet(screenDown);
        const bool longOpen = this->isSet(longBoxUnlocked);
        const bool drumOpen = this->isSet(cylinderUnlocked);
        const bool tuckOpen = this->isSet(wallBoxUnlocked);
        // Slide and pole may be used in either order: with the slide in and the screen up,
        // loadedSlide and clueWall show, and screenDownClue joins them once the screen is down.
        // The pole also stays hidden when the screen is down, and the drum's key when the door is
        // unlocked, whatever wasPickedUp() answers.
        const std::pair<std::string_view, bool> things[] = {
            {"longBoxOpen", longOpen},
            {"pole", longOpen && !this->wasPickedUp("projectorPole") && !lowered},
            {"wallBoxOpen", tuckOpen},
            {"wallBoxSlide", tuckOpen && !this->wasPickedUp("projectorSlide")},
            {"cylinderBoxOpen", drumOpen},
            {"drumStars", drumOpen},
            {"drumKey", drumOpen && !this->wasPickedUp("schoolDoorKey") && !this->isSet(mainDoorUnlocked)},
            {"loadedSlide", slideIn},
            {"clueWall", slideIn},
            {"screenDown", lowered},
            {"screenDownClue", slideIn && lowered},
        };
        for (const auto& [id, isShown] : things)
            for (Prop* each : this->stage->getPropsWithID(id))
                each->setVisible(isShown);
    }
};

void addScripts(ScriptRegistry& scripts);
void addCylinder(ScriptRegistry& scripts);
void addGlobe(ScriptRegistry& scripts);
void addLongBox(ScriptRegistry& scripts);
void addProjector(ScriptRegistry& scripts);
void addVolcano(ScriptRegistry& scripts);
void addWallBox(ScriptRegistry& scripts);

} // namespace game::school
