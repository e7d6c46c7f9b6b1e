#pragma once

#include "game/scripts/CloseUp.hpp"
#include "game/scripts/Locations.hpp"

namespace game::airport {

namespace stages {
inline constexpr std::string_view main = "stage2-airport";
inline constexpr std::string_view bag = "stage2-airport-bag";
inline constexpr std::string_view beer = "stage2-airport-beer";
inline constexpr std::string_view desk = "stage2-airport-desk";
inline constexpr std::string_view caseLock = "stage2-airport-desk-caseLock";
inline constexpr std::string_view lockers = "stage2-airport-lockers";
inline constexpr std::string_view insideLocker = "stage2-airport-lockers-inside";
inline constexpr std::string_view note = "stage2-airport-lockers-inside-note";
inline constexpr std::string_view televisions = "stage2-airport-tvsLeft";
inline constexpr std::string_view darkRide = "stage2-airport-travelator-tvOff";
inline constexpr std::string_view litRide = "stage2-airport-travelator-tvOn";
} // namespace stages

inline constexpr StageFlag mainDoorUnlocked = doorFlagOf(stages::main);
inline constexpr StageFlag lightOn{stages::lockers, "light{}On"};
inline constexpr StageFlag lockersOpen{stages::lockers, "lockersOpen"};
inline constexpr StageFlag boxOpen{stages::lockers, "boxOpen"};
inline constexpr StageFlag countdown{stages::televisions, "countdown"};
inline constexpr StageFlag caseUnlocked{stages::caseLock, "caseUnlocked"};
inline constexpr StageFlag hatchUnlocked{stages::caseLock, "hatchUnlocked"};

/// A stage that sees the big locker: open once the lamps are right, with the box inside it open once unlocked, and
/// the note and the bird in the box. The bird's prop gives it out, and so is gone once it is picked up.
template <class Base>
class SeesTheLockers : public Base {
public:
    using Base::Base;

protected:
    void showLockers() const {
        this->showIf(this->isSet(lockersOpen), {"lockerOpen"});
        this->hideIf(!this->isSet(boxOpen), {"boxOpen", "boxNote", "boxBird"});
    }
};

void addDesk(ScriptRegistry& scripts);
void addCaseLock(ScriptRegistry& scripts);
void addLockers(ScriptRegistry& scripts);
void addTelevisions(ScriptRegistry& scripts);
void addTravelator(ScriptRegistry& scripts);

void addScripts(ScriptRegistry& scripts);

} // namespace game::airport
