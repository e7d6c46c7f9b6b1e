#include "game/scripts/Hub.hpp"

#include "game/scripts/CloseUp.hpp"

namespace game::hub {

void addScripts(ScriptRegistry& scripts) {
    addStartingRoom(scripts);
    addTable(scripts);
    scripts.add<CloseUp>(stages::bag, stages::startingRoom);
    addConsoles(scripts);
    addConsole(scripts);
    addMemoryRoom(scripts);
    addNeurons(scripts);
    addNullRoom(scripts);
    addMenuBackdrop(scripts);
}

} // namespace game::hub
