/*
 * Registers the scripts of the closing stages in one call, giving the two simplest ready-made
 * classes directly.
 */
#include "game/scripts/Ending.hpp"

#include "game/scripts/CloseUp.hpp"

namespace game::ending {

void addScripts(ScriptRegistry& scripts) {
    addWayUp(scripts);
    addWaking(scripts);
    addCredits(scripts);
    scripts.add<Script>(stages::endOfBuild);
    addBlankRoom(scripts);
    scripts.add<CloseUp>(stages::tiles, stages::blankRoom);
}

} // namespace game::ending
