/*
 * Attaches scripts to the stage and passes item events to them. startScripts collects the stage's
 * own scripts and then the theatre's global ones, and runs `onBuild` before `onStageLoad`. A
 * shared script is one object used by several stages, so each stage keeps its own copy of the
 * parameters and scriptAt points the script back at the stage when needed. Items are offered to
 * the stage's scripts first and to the props' scripts after that, until one accepts.
 */
#include "mivra/stage/Stage.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/props/Prop.hpp"
#include "mivra/stage/ScriptRegistry.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/base/Log.hpp"

#include <algorithm>

namespace mivra {

void Stage::startScripts() {
    // A stage without a `scripts` entry gets no global scripts either.
    if (!_config["scripts"])
        return;
    for (const Value& entry : _config["scripts"].list())
        attachScript(entry);
    for (const auto& [name, parameters] : mivra.theatre->getGlobalScripts().map()) {
        Value entry = Value::Map{{"name", name}, {"shared", true}};
        for (const auto& [key, value] : parameters.map())
            entry.set(key, value);
        attachScript(entry);
    }

    const int build = _buildNumber;
    callScripts(&StageScript::onBuild);
    // `onBuild` may itself cause a rebuild. The newer build then runs its own hooks, and going on
    // here would call `onStageLoad` on its scripts once more.
    if (build != _buildNumber)
        return;
    for (const AttachedScript& attached : _scripts)
        attached.script->parentStage = _parentStage;
    callScripts(&StageScript::onStageLoad);
}

void Stage::attachScript(const Value& entry) {
    const std::string name = entry["name"].text();
    const bool isShared = entry["shared"].boolean();
    const std::string module =
        isShared ? ScriptRegistry::sharedModuleOf(name) : ScriptRegistry::moduleInFolder(_path, name);

    std::shared_ptr<StageScript> script = isShared ? mivra.theatre->getSharedScript(module) : nullptr;
    // Reached for a script of the stage's own, and for a shared one that no stage has needed yet.
    if (!script)
        script = mivra.scripts.makeStageScript(module, *this);
    if (!script) {
        engine.log.warning("{}/stage.cfg: \"scripts\" names the missing script '{}' ({})", _path, name, module);
        return;
    }
    if (isShared)
        mivra.theatre->addSharedScript(script, module);
    script->stage = this;
    script->params = entry;
    // The entry is stored beside the script because the next stage to attach a shared script
    // overwrites its `params`; scriptAt restores them from here.
    _scripts.push_back({std::move(script), entry});
}

StageScript& Stage::scriptAt(std::size_t index) {
    const auto& [script, params] = _scripts[index];
    // A shared script comes back to this stage when the later one that took it over, a window say, has gone.
    if (!script->stage) {
        script->stage = this;
        script->params = params;
    }
    return *script;
}

// Call this only while an exception is being handled: it rethrows the current one inside the
// guard, and a bare `throw` without one terminates the program.
void Stage::reportScriptError() {
    engine.events.guard([] { throw; });
}

// The hook that asked for the reload is still running in one of the old scripts, and may yet start a timer. So they
// are handed to a destroyed twin of this stage, which refuses that and frees them at the end of the frame.
void Stage::leaveScriptsToShell() {
    Stage& shell = engine.lifetimes.make<Stage>(*this, _path, _baseDir);
    shell._id = _id;
    shell._name = _name;
    shell._content = _content;
    shell._retiredScripts = std::exchange(_retiredScripts, {});
    // From here on the old scripts reach the shell through `stage`. Once that is destroyed,
    // performWithDelay and newTransition start nothing for them.
    for (const AttachedScript& attached : shell._retiredScripts)
        attached.script->stage = shell;
    shell.destroy();
}

StageScript* Stage::getScript(std::string_view name) {
    for (std::size_t i = 0; i < _scripts.size(); ++i)
        if (_scripts[i].params["name"].text() == name)
            return &scriptAt(i);
    return nullptr;
}

// Props that name the same script share one object for as long as somebody holds it. The map keeps
// only a weak pointer, so after the last holder is gone the next call makes a new one.
std::shared_ptr<PropScript> Stage::loadPropScript(std::string_view name) {
    std::weak_ptr<PropScript>& shared = _propScripts[std::string(name)];
    std::shared_ptr<PropScript> script = shared.lock();
    // The stage's folder comes first, so a script there takes precedence over a common one of the
    // same name.
    for (const std::string& folder : {_path, std::string("mivra/assets/scripts")})
        if (!script)
            script = mivra.scripts.makePropScript(ScriptRegistry::moduleInFolder(folder, name), *this);
    shared = script;
    return script;
}

void Stage::setParentStage(Stage* parent) {
    _parentStage = parent;
    _isWindow = parent != nullptr;
    for (const AttachedScript& attached : _scripts)
        attached.script->parentStage = parent;
}

bool Stage::useItem(std::string_view itemID, const ItemTarget& target, const PointerEvent& event) {
    const ItemDefinition* item = mivra.inventory->getItem(itemID);
    // An unknown item, or one barred from props, is refused before any script hears of it, the
    // stage's own included.
    if (!item || item->cantBeUsedOnProps)
        return false;
    return callScripts(&StageScript::onItemUse, itemID, target, event) ||
           std::ranges::any_of(getProps(), [&](Prop* prop) {
               return prop->callScripts(&PropScript::onItemUse, itemID, target, event);
           });
}

bool Stage::pickupItem(std::string_view itemID) {
    return callScripts(&StageScript::onItemPickup, itemID) || std::ranges::any_of(getProps(), [&](Prop* prop) {
               return prop->callScripts(&PropScript::onItemPickup, itemID);
           });
}

} // namespace mivra
