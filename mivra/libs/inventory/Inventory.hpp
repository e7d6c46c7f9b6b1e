#pragma once

#include "mivra/libs/Member.hpp"

#include <cstdint>
#include <optional>

namespace brondel {

/// Counts the items that a player holds and remembers those ever picked up, in the document
/// "<name>.brondelInventory".
class Inventory : protected Member {
public:
    struct Item {
        /// Of the first pickup, in seconds since the epoch.
        std::int64_t time = 0;
        int count = 0;
    };

    Inventory(Foundation& foundation, platform::Engine& engine, std::string_view name);

    void init() { load(); }
    void destroy() {}

    void pickupItem(std::string_view itemID, int count = 1);
    /// With `remove`, the item is forgotten as if it had never been picked up.
    void dropItem(std::string_view itemID, int count = 1, bool remove = false);
    bool hasItemBeenPickedUp(std::string_view itemID) const { return _items.contains(itemID); }
    bool isItemCurrentlyHeld(std::string_view itemID) const { return countItem(itemID) > 0; }
    int countItem(std::string_view itemID) const;
    int countItems() const;
    /// The items held.
    Named<Item> getItems() const;
    /// Their IDs by time of first pickup and then by name, an order that a restart keeps.
    std::vector<std::string> getItemList() const;
    /// Forgets every item, without saving, and gives up what a damaged file held.
    void reset() {
        _items.clear();
        _uncopiedDamage.reset();
    }

    /// The text of the file.
    std::string exportItems() const;
    /// Replaces the items by those of an exported text or of a decoded map. Anything else changes nothing.
    /// Plain JSON switches the store to plain JSON.
    bool importItems(const Value& textOrMap);
    bool canImport(const Value& textOrMap) const;

    /// Replaces the file as a whole or not at all.
    bool save();
    /// A missing file changes nothing. A damaged one is copied aside and leaves the store empty; one that cannot be
    /// copied is not replaced until a save finds room for the copy, or a reset lets it go.
    void load();
    bool isLoaded() const { return _isLoaded; }

    /// These switch the file between plain JSON and Base64, and save at once.
    void disableEncoding();
    void enableEncoding();
    bool isEncodingDisabled() const { return _isEncodingDisabled; }

private:
    std::string _filename;
    Named<Item> _items;
    /// What a damaged file held, while no copy of it could be kept.
    std::optional<std::string> _uncopiedDamage;
    bool _isLoaded = false;
    bool _isEncodingDisabled = false;
};

/// `Brondel.Inventory`: keeps one store of each name for the whole run, and is itself the primary one.
class Inventories : public Inventory {
public:
    static constexpr std::string_view primaryName = "brondel";

    Inventories(Foundation& foundation, platform::Engine& engine);

    /// The store of that name, made if need be. This does not read its file.
    Inventory& loadInventory(std::string_view name);
    /// The same, but a store that has to be made reads its file.
    Inventory& openInventory(std::string_view name);
    /// The primary store when there is none of that name.
    Inventory& getInventory(std::string_view name = primaryName);
    bool inventoryExists(std::string_view name) const { return name == primaryName || _stores.contains(name); }

private:
    Named<Inventory> _stores;
};

} // namespace brondel
