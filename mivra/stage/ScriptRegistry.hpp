#pragma once

#include "mivra/Context.hpp"

#include <functional>

namespace brondel {
class Modules;
template <class Module, class... Args>
class ModuleRegistry;
} // namespace brondel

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
    explicit ScriptRegistry(brondel::Modules& modules);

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
        using Base = std::conditional_t<std::is_base_of_v<StageScript, Script>, StageScript, PropScript>;
        define(std::move(module), Factory<Base>([... args = std::move(args)](const Context& context) {
                   return std::shared_ptr<Base>(static_cast<Base*>(new Script(context, args...)));
               }));
    }

    /// A fresh script, or null for a module that nobody added.
    std::shared_ptr<StageScript> makeStageScript(std::string_view module, const Context& context) const;
    std::shared_ptr<PropScript> makePropScript(std::string_view module, const Context& context) const;

    /// The module path of a script in the folder of a game stage, given by name or path.
    static std::string moduleOf(std::string_view stageName, std::string_view scriptName);
    static std::string moduleInFolder(std::string_view folder, std::string_view scriptName);
    static std::string sharedModuleOf(std::string_view name);

private:
    template <class Base>
    using Registry = brondel::ModuleRegistry<Base, const Context&>;
    template <class Base>
    using Factory = std::function<std::shared_ptr<Base>(const Context&)>;

    void define(std::string module, Factory<StageScript> factory);
    void define(std::string module, Factory<PropScript> factory);

    Registry<StageScript>& _stageScripts;
    Registry<PropScript>& _propScripts;
};

} // namespace mivra
