#pragma once

#include "mivra/Context.hpp"

#include <map>

namespace mivra {

class PropScript;
class StageScript;

/// Says which class stands for each script that a definition can name. Scripts are known by module path:
/// "game.stages.<stage path with dots>.<name>", "game.scripts.<name>" or "mivra.assets.scripts.<name>".
///
/// Further arguments of the `add` functions are kept, and handed to the constructor after the context.
class ScriptRegistry {
public:
    /// Starts with the framework's own scripts.
    ScriptRegistry();

    /// The script "stage" of a stage: `scripts.add<Vice>("stage1-castle-vice")`.
    template <class Script, class... Args>
    void add(std::string_view stageName, Args... args) {
        addModule<Script>(moduleOf(stageName, "stage"), std::move(args)...);
    }

    template <class Script, class... Args>
    void addShared(std::string_view name, Args... args) {
        addModule<Script>(sharedModuleOf(name), std::move(args)...);
    }

    /// A stage script or a prop script under any module path.
    template <class Script, class... Args>
    void addModule(std::string module, Args... args) {
        factories(static_cast<Script*>(nullptr))[std::move(module)] =
            [... args = std::move(args)](const Context& game) { return new Script(game, args...); };
    }

    /// Null for a module that nobody added.
    std::shared_ptr<StageScript> makeStageScript(std::string_view module, const Context& context) const;
    std::shared_ptr<PropScript> makePropScript(std::string_view module, const Context& context) const;

    /// The module path of a script in the folder of a game stage, given by name or path.
    static std::string moduleOf(std::string_view stageName, std::string_view scriptName);
    static std::string moduleInFolder(std::string_view folder, std::string_view scriptName);
    static std::string sharedModuleOf(std::string_view name);

private:
    /// A factory hands its script over to the caller.
    template <class Base>
    using Factories = std::map<std::string, std::function<Base*(const Context&)>, std::less<>>;

    Factories<StageScript>& factories(const StageScript*) { return _stageScripts; }
    Factories<PropScript>& factories(const PropScript*) { return _propScripts; }

    Factories<StageScript> _stageScripts;
    Factories<PropScript> _propScripts;
};

} // namespace mivra
