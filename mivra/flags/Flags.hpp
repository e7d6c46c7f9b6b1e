#pragma once

#include "mivra/core/Manager.hpp"
#include "mivra/flags/Slot.hpp"

namespace brondel {
class Container;
}

namespace mivra {

/// The game's state: values by key, in the current save slot or a named one. Until the first `load` there is no
/// current slot; reads then give nothing and writes are announced but not kept.
class Flags final : public Manager {
public:
    explicit Flags(const Context& context);

    Value get(std::string_view key, const Slot& slot = {}) const;
    Value getAll(const Slot& slot = {}) const;
    bool is(std::string_view key, const Value& value, const Slot& slot = {}) const;
    /// Stores the value, or removes the key for an absent one, and dispatches the flag event with `stage` as its
    /// scope. A silent write only skips the line on the terminal.
    void set(std::string_view key, const Value& value, const Slot& slot = {}, bool silent = false,
             std::string_view stage = {});

    /// False when the file could not be written.
    bool save(const Slot& slot = {});
    /// Makes the slot current. Its file is read only once in a run.
    void load(const Slot& slot);
    void onLoad(const std::string& slotName) override { load(slotName); }
    void reset() override;

    std::optional<std::string> exportData(const Slot& slot = {}) const;
    bool importData(std::string_view data, const Slot& slot = {});

private:
    brondel::Container* containerOf(const Slot& slot) const;

    brondel::Container* _container = nullptr;
};

} // namespace mivra
