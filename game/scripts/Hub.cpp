/*
 * Gathers the registration of the hub's scripts into one call; the bag needs only the ready-made
 * View, so it is added directly.
 */
#include "game/scripts/Hub.hpp"

#include "game/scripts/View.hpp"

namespace game::hub {

void addScripts(ScriptRegistry& scripts) {
    addStartingRoom(scripts);
    addTable(scripts);
    scripts.add<View>(stages::bag, stages::startingRoom, ShownOnce{"doorOpen", doorOpen});
    addConsoles(scripts);
    addConsole(scripts);
    addMemoryRoom(scripts);
    addNeurons(scripts);
    addNullRoom(scripts);
    addMenuBackdrop(scripts);
}

} // namespace game::hub
