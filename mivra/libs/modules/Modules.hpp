#pragma once

#include "mivra/libs/Member.hpp"

#include <exception>
#include <typeindex>

namespace brondel {

/// What registries have in common, whatever they make.
class AnyModuleRegistry {
public:
    explicit AnyModuleRegistry(platform::Log& log) : _log(log) {}
    virtual ~AnyModuleRegistry() = default;

protected:
    void reportFailure(std::string_view path, const std::exception& error) const;

private:
    platform::Log& _log;
};

/// Factories for one kind of module, by dotted path. `Args` is what a module of that kind is made from.
///
///     using StageScripts = ModuleRegistry<StageScript, const Context&>;
///     Brondel.Modules.of<StageScripts>().define<Vice>("game.stages.stage1.castle.vice.stage");
///     const auto script = Brondel.Modules.of<StageScripts>().require(path, *this);
template <class Module, class... Args>
class ModuleRegistry : public AnyModuleRegistry {
public:
    using Factory = std::function<std::shared_ptr<Module>(Args...)>;

    using AnyModuleRegistry::AnyModuleRegistry;

    void define(std::string path, Factory factory) { _entries[std::move(path)] = {std::move(factory), nullptr}; }
    template <class Concrete>
    void define(std::string path) {
        define(std::move(path),
               [](Args... args) { return std::shared_ptr<Module>(new Concrete(std::forward<Args>(args)...)); });
    }

    /// The module that is loaded under the path, made now if there is none. Null for a path that is not defined,
    /// and, with a line in the log, for a factory that throws.
    std::shared_ptr<Module> require(std::string_view path, Args... args) {
        Entry* entry = lookUp(_entries, path);
        if (entry && !entry->loaded)
            entry->loaded = create(path, std::forward<Args>(args)...);
        return entry ? entry->loaded : nullptr;
    }

    /// Forgets the loaded module, so that the next `require` makes a fresh one. Its holders keep the old one.
    void unrequire(std::string_view path) {
        if (Entry* entry = lookUp(_entries, path))
            entry->loaded.reset();
    }

    /// Like `require`, but always a fresh module that is shared with nobody.
    std::shared_ptr<Module> create(std::string_view path, Args... args) const {
        const Entry* entry = lookUp(_entries, path);
        try {
            return entry ? entry->factory(std::forward<Args>(args)...) : nullptr;
        } catch (const std::exception& error) {
            reportFailure(path, error);
            return nullptr;
        }
    }

private:
    struct Entry {
        Factory factory;
        std::shared_ptr<Module> loaded;
    };

    Named<Entry> _entries;
};

/// Keeps one registry of each type: stage scripts, prop scripts, shaders, sheets.
class Modules : Member {
public:
    using Member::Member;

    template <class Registry>
    Registry& of() {
        std::unique_ptr<AnyModuleRegistry>& registry = _registries[typeid(Registry)];
        if (!registry)
            registry = std::make_unique<Registry>(engine.log);
        return static_cast<Registry&>(*registry);
    }

private:
    std::map<std::type_index, std::unique_ptr<AnyModuleRegistry>> _registries;
};

} // namespace brondel
