#pragma once

namespace mivra {
class ScriptRegistry;
}

namespace game {

/// Adds every script that the game's stages name.
void registerScripts(mivra::ScriptRegistry& scripts);

} // namespace game
