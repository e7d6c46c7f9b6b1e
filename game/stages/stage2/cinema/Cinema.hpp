#pragma once

#include "game/scripts/CloseUp.hpp"
#include "game/scripts/Locations.hpp"

namespace game::cinema {

namespace stages {
inline constexpr std::string_view main = "stage2-cinema";
inline constexpr std::string_view bucket = "stage2-cinema-bucket";
inline constexpr std::string_view gumMachine = "stage2-cinema-gumMachine";
inline constexpr std::string_view tvs = "stage2-cinema-tvs";
inline constexpr std::string_view floorHatch = "stage2-cinema-floorHatch";
inline constexpr std::string_view letterKeypad = "stage2-cinema-floorHatch-keypad";
inline constexpr std::string_view ringBox = "stage2-cinema-floorHatch-ringBox";
inline constexpr std::string_view filmPoster = "stage2-cinema-filmPoster";
} // namespace stages

inline constexpr StageFlag mainDoorUnlocked = doorFlagOf(stages::main);
inline constexpr StageFlag keypadsSolved{stages::main, "keypadsSolved"};
inline constexpr StageFlag keypadsSolvedViaDoor{stages::main, "keypadsSolvedViaDoor{}"};
inline constexpr StageFlag hatchOpen{stages::letterKeypad, "hatchOpen"};
inline constexpr StageFlag tvsEnabled{stages::tvs, "tvsEnabled"};
inline constexpr StageFlag coinsInserted{stages::gumMachine, "coinsInserted"};
inline constexpr StageFlag gumPlaced{stages::bucket, "gumPlaced"};

/// Whether the remote lies in the floor hatch, wherever the hatch is seen from.
inline bool isRemoteInHatch(const Script& script) {
    return script.isSet(hatchOpen) && !script.isSet(tvsEnabled);
}

/// Whether the bought gum waits in the gum machine, unless picked up (the props that show it give it out).
inline bool isGumInMachine(const Script& script) {
    return script.isSet(coinsInserted) && !script.isSet(gumPlaced);
}

/// A stage that sees the keypads on the doors of the screens. Only the hatch of the one that completed the set opens.
template <class Base>
class SeesTheKeypads : public Base {
public:
    using Base::Base;

protected:
    void showKeypadHatches() const {
        for (Prop* hatch : this->props("keypadHatch"))
            hatch->setVisible(this->isSet(keypadsSolvedViaDoor(hatch->index())));
    }
};

void addBucket(ScriptRegistry& scripts);
void addGumMachine(ScriptRegistry& scripts);
void addTelevisions(ScriptRegistry& scripts);
void addFloorHatch(ScriptRegistry& scripts);
void addDoorKeypads(ScriptRegistry& scripts);

void addScripts(ScriptRegistry& scripts);

} // namespace game::cinema
