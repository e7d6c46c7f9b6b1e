#include "game/Game.hpp"

namespace game {

void registerScripts(mivra::ScriptRegistry&) {}

} // namespace game
