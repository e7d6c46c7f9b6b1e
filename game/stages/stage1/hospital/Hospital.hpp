#pragma once

#include "game/scripts/CloseUp.hpp"
#include "game/scripts/Locations.hpp"
#include "mivra/stage/Stage.hpp"

#include <algorithm>
#include <array>
#include <utility>

namespace game::hospital {

namespace stages {
inline constexpr std::string_view main = "stage1-hospital";
inline constexpr std::string_view monitor = "stage1-hospital-EKG";
inline constexpr std::string_view bedTable = "stage1-hospital-cinemaTickets";
inline constexpr std::string_view drum = "stage1-hospital-cylinderPuzzle";
inline constexpr std::string_view heightBox = "stage1-hospital-heightBox";
inline constexpr std::string_view sign = "stage1-hospital-hospitalSignPuzzle";
inline constexpr std::string_view nameBox = "stage1-hospital-nameBox";
inline constexpr std::string_view openNameBox = "stage1-hospital-nameBox-solved";
inline constexpr std::string_view safe = "stage1-hospital-safe";
inline constexpr std::string_view keypad = "stage1-hospital-safe-keypad";
} // namespace stages

inline constexpr StageFlag mainDoorUnlocked = doorFlagOf(stages::main);
inline constexpr StageFlag cardInserted{stages::monitor, "cardInserted"};
inline constexpr StageFlag metalPlatePlaced{stages::drum, "metalPlatePlaced"};
/// The angle that the plate on the drum was last left at, one of `plateStops`.
inline constexpr StageFlag plateRotation{stages::drum, "plateRotation"};
inline constexpr std::array<float, 6> plateStops{0, 58, 116, 180, 241, 299};
inline constexpr StageFlag nameBoxUnlocked{stages::nameBox, "boxUnlocked"};
/// Whether a name of the name box is pressed, and its light on; for each `person`.
inline constexpr StageFlag namePressed{stages::nameBox, "{}Pressed"};
inline constexpr StageFlag heightBoxUnlocked{stages::heightBox, "boxUnlocked"};
/// The line that each of the key box's blocks was left on, from 1 at the top to `blockLines`. The scope is no stage's
/// name, but it is what saved games hold.
inline constexpr StageFlag blockLine{"stage1-hospitalSignPuzzle-heightBox", "block{}Slot"};
inline constexpr int blockLines = 5;
inline constexpr StageFlag buttonReplaced{stages::safe, "buttonReplaced"};
inline constexpr StageFlag safeOpen{stages::safe, "safeOpen"};
inline constexpr StageFlag keypadEntry{stages::keypad, "currentSequence"};

/// A stage that sees more of the ward than its own thing. It shows whichever of the ward's things it has a picture of
/// as they are now: the plate and its angle, the name box and its card, the key box's blocks and key, the monitor, and
/// the safe.
template <class Base>
class WardView : public Base {
public:
    using Base::Base;

protected:
    void showWard() const {
        const bool plateOnDrum = this->isSet(metalPlatePlaced);
        const bool doorOpen = this->isSet(mainDoorUnlocked);
        const bool boxOpen = this->isSet(nameBoxUnlocked);
        const bool isSafeOpen = this->isSet(safeOpen);
        const std::pair<std::string_view, bool> things[] = {
            {"metalPlateFloor", !plateOnDrum && !this->wasPickedUp("roundMetalPlate")},
            {"metalPlatePuzzle", plateOnDrum},
            {"nameBoxOpen", boxOpen},
            {"nameBoxCard", boxOpen && !this->wasPickedUp("staffIDCard") && !this->isSet(cardInserted) && !doorOpen},
            {"heightBoxKey", this->isSet(heightBoxUnlocked) && !this->wasPickedUp("hospitalDoorKey") && !doorOpen},
            {"ekgClue", this->isSet(cardInserted)},
            {"safeButton", this->isSet(buttonReplaced)},
            {"safeOpen", isSafeOpen},
            {"safeKey", isSafeOpen && !this->wasPickedUp("stage1Key")},
            {"doorOpen", doorOpen},
        };
        for (const auto& [id, isShown] : things)
            for (Prop* each : this->stage->getPropsWithID(id))
                each->setVisible(isShown);
        // Each view has a picture of the plate at every angle it snaps to.
        const int angle = static_cast<int>(nearestAngle(plateStops, this->get(plateRotation).real()));
        for (Prop* each : this->stage->getPropsWithID("metalPlatePuzzle"))
            each->template as<States>().setState(angle);
        for (Prop* each : this->stage->getPropsWithID("heightBoxBlock")) {
            const int line = this->get(blockLine(each->index())).integer(1);
            each->template as<States>().setState(std::clamp(line, 1, blockLines));
        }
        // The box clears its names as it opens.
        for (const std::string_view id : {"nameButton", "nameLight"})
            for (Prop* each : this->stage->getPropsWithID(id))
                each->setVisible(!boxOpen && this->isSet(namePressed((*each)["person"].text())));
    }
};

void addMonitor(ScriptRegistry& scripts);
void addDrum(ScriptRegistry& scripts);
void addHeightBox(ScriptRegistry& scripts);
void addSign(ScriptRegistry& scripts);
void addNameBox(ScriptRegistry& scripts);
void addSafe(ScriptRegistry& scripts);

void addScripts(ScriptRegistry& scripts);

} // namespace game::hospital
