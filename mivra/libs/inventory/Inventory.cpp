/*
 * Keeps item counts in memory by ID and moves them to and from a file as JSON, wrapped in Base64
 * unless encoding is disabled. Loading and importing share one decoder, which takes a document as
 * a whole or rejects it, so a bad record never leaves a store half replaced. Saving puts the copy
 * of a damaged file ahead of the new content. The collection of stores is itself the primary store
 * and hands out the others by name.
 */
#include "mivra/libs/inventory/Inventory.hpp"

#include "mivra/libs/utilities/Utilities.hpp"
#include "platform/base/Codec.hpp"
#include "platform/time/Clock.hpp"

#include <algorithm>

namespace brondel {
namespace {

/// Bounds for what a file may claim, within which no sum overflows.
constexpr int maxCount = 1'000'000;
// Keeps the cast to std::int64_t in range, and a double still holds whole seconds of this size
// exactly.
constexpr double maxTime = 1e15;

struct Decoded {
    Named<Inventory::Item> items;
    bool wasPlainText = false;
};

std::optional<Decoded> decode(const Value& textOrMap, bool mayBeBase64) {
    Decoded decoded;
    Value records = textOrMap;
    if (textOrMap.isText()) {
        // JSON is tried first, and Base64 only when that yields neither a map nor a list, so plain
        // JSON is accepted even while encoding is on.
        records = Value::parse(textOrMap.text());
        decoded.wasPlainText = records.isMap() || records.isList();
        if (!decoded.wasPlainText && mayBeBase64)
            records = Value::parse(platform::base64Decode(textOrMap.text()));
    }
    if (!records.isMap() && records != Value::Map())
        return std::nullopt;

    for (const auto& [itemID, record] : records.map()) {
        // One record without a numeric count rejects the whole document. Numbers out of range are
        // pulled in instead: a count of -3 becomes 0, and 2,500,000 becomes 1,000,000.
        if (!record["count"].isNumber())
            return std::nullopt;
        decoded.items[itemID] = {static_cast<std::int64_t>(std::clamp(record["time"].number(), 0.0, maxTime)),
                                 std::clamp(record["count"].integer(), 0, maxCount)};
    }
    return decoded;
}

} // namespace

Inventory::Inventory(Foundation& foundation, platform::Engine& engine, std::string_view name)
    : Member(foundation, engine), _filename(std::string(name) + ".brondelInventory") {}

void Inventory::pickupItem(std::string_view itemID, int count) {
    // An ID already present keeps its entry and the time in it: picking up 2 and later 3 leaves a
    // count of 5 under the first time.
    _items.try_emplace(std::string(itemID), Item{engine.clock.epochSeconds()}).first->second.count += count;
}

void Inventory::dropItem(std::string_view itemID, int count, bool remove) {
    const auto found = _items.find(itemID);
    if (found == _items.end())
        return;
    // Dropping 5 of 2 leaves 0, and the entry stays, so the item still counts as having been
    // picked up.
    found->second.count = std::max(found->second.count - count, 0);
    if (remove)
        _items.erase(found);
}

int Inventory::countItem(std::string_view itemID) const {
    const Item* item = lookUp(_items, itemID);
    return item ? item->count : 0;
}

int Inventory::countItems() const {
    int total = 0;
    for (const auto& [itemID, item] : _items)
        total += item.count;
    return total;
}

Named<Inventory::Item> Inventory::getItems() const {
    Named<Item> held = _items;
    std::erase_if(held, [](const auto& entry) { return entry.second.count <= 0; });
    return held;
}

std::vector<std::string> Inventory::getItemList() const {
    std::vector<std::string> held;
    for (const auto& [itemID, item] : _items)
        if (item.count > 0)
            held.push_back(itemID);
    // The sort is stable, so items with equal times keep the order in which the loop above met
    // them.
    std::ranges::stable_sort(held, {}, [this](const std::string& itemID) { return _items.at(itemID).time; });
    return held;
}

std::string Inventory::exportItems() const {
    Value records = Value::Map();
    for (const auto& [itemID, item] : _items)
        records.set(itemID, Value::Map{{"time", item.time}, {"count", item.count}});
    return _isEncodingDisabled ? records.toJson() : platform::base64Encode(records.toJson());
}

bool Inventory::importItems(const Value& textOrMap) {
    std::optional<Decoded> decoded = decode(textOrMap, !_isEncodingDisabled);
    if (!decoded)
        return false;
    // The items are replaced before the switch to plain JSON, because disableEncoding saves at
    // once and would otherwise write the old ones.
    _items = std::move(decoded->items);
    if (decoded->wasPlainText && !_isEncodingDisabled)
        disableEncoding();
    return true;
}

bool Inventory::canImport(const Value& textOrMap) const {
    return decode(textOrMap, !_isEncodingDisabled).has_value();
}

bool Inventory::save() {
    if (_uncopiedDamage && Brondel.Utilities.keepDamagedFile(_filename, *_uncopiedDamage, true))
        _uncopiedDamage.reset();
    return !_uncopiedDamage && Brondel.Utilities.writeOutFile(exportItems(), _filename);
}

void Inventory::load() {
    const std::optional<std::string> content = Brondel.Utilities.readInFile(_filename, platform::Directory::Documents);
    if (!content)
        return;
    reset();
    // An empty file is not treated as damage, since it holds nothing worth copying.
    if (!importItems(*content) && !content->empty() && !Brondel.Utilities.keepDamagedFile(_filename, *content))
        _uncopiedDamage = *content;
    _isLoaded = true;
}

void Inventory::disableEncoding() {
    _isEncodingDisabled = true;
    save();
}

void Inventory::enableEncoding() {
    _isEncodingDisabled = false;
    save();
}

Inventories::Inventories(Foundation& foundation, platform::Engine& engine)
    : Inventory(foundation, engine, primaryName) {}

Inventory& Inventories::loadInventory(std::string_view name) {
    // The primary name always exists, so it never gets an entry in _stores, and getInventory falls
    // back to this object for it.
    if (inventoryExists(name))
        return getInventory(name);
    return _stores.try_emplace(std::string(name), Brondel, engine, name).first->second;
}

Inventory& Inventories::openInventory(std::string_view name) {
    // A store that loadInventory made earlier counts as existing, so its file is not read here and
    // its items stay as they are.
    if (!inventoryExists(name))
        loadInventory(name).load();
    return getInventory(name);
}

Inventory& Inventories::getInventory(std::string_view name) {
    Inventory* store = lookUp(_stores, name);
    return store ? *store : *this;
}

} // namespace brondel
