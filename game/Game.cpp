/*
 * Fills the one script registry that the whole game uses. Four shared scripts are added here under
 * their names, and then the hub, the ending and each location add their own through the same
 * reference.
 */
#include "game/Game.hpp"

#include "game/scripts/Diary.hpp"
#include "game/scripts/Ending.hpp"
#include "game/scripts/Flashback.hpp"
#include "game/scripts/Hub.hpp"
#include "game/scripts/PortalSound.hpp"
#include "game/scripts/StageOrder.hpp"
#include "game/stages/stage1/castle/Castle.hpp"
#include "game/stages/stage1/hospital/Hospital.hpp"
#include "game/stages/stage1/house/House.hpp"
#include "game/stages/stage1/school/School.hpp"
#include "game/stages/stage2/airport/Airport.hpp"
#include "game/stages/stage2/arcade/Arcade.hpp"
#include "game/stages/stage2/cinema/Cinema.hpp"
#include "game/stages/stage2/temple/Temple.hpp"
#include "game/stages/stage3/alley/Alley.hpp"
#include "game/stages/stage3/bar/Bar.hpp"
#include "game/stages/stage3/office/Office.hpp"
#include "game/stages/stage3/restaurant/Restaurant.hpp"
#include "game/stages/stage4/cell/Cell.hpp"
#include "game/stages/stage4/court/Court.hpp"
#include "game/stages/stage4/hotel/Hotel.hpp"
#include "game/stages/stage4/underpass/Underpass.hpp"

namespace game {

// The application calls this before it applies the caller's own additions and before start-up, so
// the registry is filled by the time the core is made from it.
void registerScripts(ScriptRegistry& scripts) {
    // The string is the name that the script is known by, so renaming one means changing whatever
    // refers to it.
    scripts.addShared<StageOrder>("stageOrder");
    scripts.addShared<PortalSound>("portalSound");
    scripts.addShared<Diary>("diary");
    scripts.addShared<Flashback>("flashback");

    hub::addScripts(scripts);
    ending::addScripts(scripts);
    house::addScripts(scripts);
    school::addScripts(scripts);

    // Locations are listed by hand: a new one needs its header included above and its call added
    // here.
    castle::addScripts(scripts);
    hospital::addScripts(scripts);
    arcade::addScripts(scripts);
    cinema::addScripts(scripts);
    airport::addScripts(scripts);
    temple::addScripts(scripts);
    office::addScripts(scripts);
    restaurant::addScripts(scripts);
    bar::addScripts(scripts);
    alley::addScripts(scripts);
    court::addScripts(scripts);
    hotel::addScripts(scripts);
    cell::addScripts(scripts);
    underpass::addScripts(scripts);
}

} // namespace game
