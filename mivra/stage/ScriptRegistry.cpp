/*
 * Maps module paths to the factories that create scripts. Stage scripts and prop scripts have a
 * registry each, and the static functions build the dotted paths under which scripts are added and
 * found.
 */
#include "mivra/stage/ScriptRegistry.hpp"

#include "mivra/assets/scripts/PlayerMarker.hpp"
#include "mivra/assets/stages/newChapter/ChapterCard.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/libs/modules/Modules.hpp"

#include <algorithm>
#include <fmt/core.h>

namespace mivra {

ScriptRegistry::ScriptRegistry(brondel::Modules& modules)
    : _stageScripts(modules.of<Registry<StageScript>>()), _propScripts(modules.of<Registry<PropScript>>()) {
    addModule<ChapterCard>("mivra.assets.stages.newChapter.stage");
    addModule<PlayerMarker>("mivra.assets.scripts.playerMarker");
}

std::shared_ptr<StageScript> ScriptRegistry::makeStageScript(std::string_view module, const Context& context) const {
    return _stageScripts.create(module, context);
}

std::shared_ptr<PropScript> ScriptRegistry::makePropScript(std::string_view module, const Context& context) const {
    return _propScripts.create(module, context);
}

std::string ScriptRegistry::moduleOf(std::string_view stageName, std::string_view scriptName) {
    // "stage1-castle-vice" with the script "stage" becomes the folder
    // "game/stages/stage1/castle/vice", and then the module
    // "game.stages.stage1.castle.vice.stage".
    std::string path(stageName);
    std::ranges::replace(path, '-', '/');
    return moduleInFolder("game/stages/" + path, scriptName);
}

std::string ScriptRegistry::moduleInFolder(std::string_view folder, std::string_view scriptName) {
    std::string module = fmt::format("{}.{}", folder, scriptName);
    // Slashes are replaced after joining, so those in the script's name turn into dots too.
    std::ranges::replace(module, '/', '.');
    return module;
}

std::string ScriptRegistry::sharedModuleOf(std::string_view name) {
    return moduleInFolder("game/scripts", name);
}

// The factory's type picks between the two overloads, so addModule needs no branch of its own.
void ScriptRegistry::define(std::string module, Factory<StageScript> factory) {
    _stageScripts.define(std::move(module), std::move(factory));
}

void ScriptRegistry::define(std::string module, Factory<PropScript> factory) {
    _propScripts.define(std::move(module), std::move(factory));
}

} // namespace mivra
