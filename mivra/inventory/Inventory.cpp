/*
 * Reads the items, image sheets and combinations from the configuration, and changes what the
 * player holds through the store of the current slot. pickupItem() and dropItem() are the two ways
 * in for such changes: they keep the store, the selection and the open bar in step, and
 * combinations, snap groups and terminal commands all go through them. A pickup can set off an
 * automatic combination, which picks up and drops further items before the first call returns. The
 * store is null until onLoad() opens a slot, so the methods that use it test for that first.
 */
#include "mivra/inventory/Inventory.hpp"

#include "mivra/audio/Audio.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/flyers/Flyers.hpp"
#include "mivra/inventory/ActionPhrase.hpp"
#include "mivra/inventory/InventoryBar.hpp"
#include "mivra/inventory/ItemPointer.hpp"
#include "mivra/inventory/PickupPopup.hpp"
#include "mivra/inventory/VerbPhrase.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/inventory/Inventory.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/libs/terminal/Terminal.hpp"
#include "mivra/managers/Language.hpp"
#include "mivra/messages/Messages.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/base/Log.hpp"
#include "platform/display/SheetLayout.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/time/Scheduler.hpp"

#include <algorithm>
#include <array>

namespace mivra {

namespace {

constexpr std::string_view defaultSheetName = "default";
constexpr std::array<std::string_view, 3> cameraItems{"camera", "cameraAndPhotoAlbum", "photoAlbum"};
constexpr double iconAnimationTime = 500;
/// How long the joined pieces of a snap group stay to be admired, and how long they take to fade.
constexpr double lockedGroupTime = 2000;
constexpr double lockedGroupFadeTime = 500;

} // namespace

// The bar comes before the phrase, which keeps a reference to it, and before the pointer, which is
// given the bar, the phrase and the popup. Their order in the class matters too: members are
// destroyed in reverse, so the bar outlives the others.
Inventory::Inventory(const Context& context) : Manager(context) {
    const Value config = readConfig("inventory");
    for (const auto& [name, entry] : config["imagesheets"].map())
        _imageSheets[name] = std::make_shared<platform::ImageSheet>(platform::parseImageSheet(entry, engine.display));
    for (const auto& [id, entry] : config["items"].map())
        registerItem(id, ItemDefinition::parse(id, entry));
    for (const Value& entry : config["combinations"].list())
        _combinations.push_back(ItemCombination::parse(entry));
    _initialItems = config["initialItems"].texts();
    _defaultPrefix = config["defaultPrefix"].text();

    _bar = std::make_unique<InventoryBar>(context);
    _phrase = std::make_unique<ActionPhrase>(context, *_bar, config["font"].text());
    _popup = std::make_unique<PickupPopup>(context);
    _pointer = std::make_unique<ItemPointer>(context, *_bar, *_phrase, *_popup, config);
    _events = engine.events.on(this, &Inventory::onEvent);
    _resizes = engine.events.on<platform::ResizeEvent>([this](const auto&) { _bar->onResize(); });
    registerCommands();
}

// Defined here, where the four parts held by unique_ptr are complete types; the header only
// declares them, which is not enough to destroy them.
Inventory::~Inventory() = default;

void Inventory::registerCommands() {
    brondel::Terminal& terminal = Brondel.Terminal;
    terminal.registerCommand(
        "pickupItem", [this](const Value& words) { pickupItem(words.at(0).text(), words.at(1) == Value(true)); },
        "Pickup an item.");
    terminal.registerCommand(
        "dropItem", [this](const Value& words) { dropItem(words.at(0).text()); }, "Drop an item.");
    terminal.registerCommand(
        "pickupAllItems", [this](const Value&) { pickupAllItems(); }, "Pickup all items.");
    terminal.registerCommand(
        "dropAllItems", [this](const Value&) { dropAllItems(); }, "Drop all items.");
    terminal.registerCommand(
        "pickupItems",
        [this](const Value& words) {
            // Only the first item is announced. Unlike the method pickupItems(), which stays
            // silent without a message, this gives the first item its usual caption.
            for (std::size_t i = 0; i < words.size(); ++i)
                pickupItem(words.at(i).text(), i > 0);
        },
        "Pickup some items.");
}

void Inventory::onEvent(const Event& event) {
    using enum Event::Phase;
    if (event.is(Event::Type::Flyer, GroupLocked)) {
        giveItemsOfGroup(event.group);
    } else if (event.type == Event::Type::Stage) {
        // Every phase of a stage event comes through here, so the props are registered again, and
        // a phrase still waiting from before cannot appear afterwards.
        _bar->registerProps();
        _phrase->dropWaitingPhrase();
        _popup->hide();
    } else if (event.is(Event::Type::Camera, PrePhoto) || event.is(Event::Type::Camera, PostPhoto)) {
        _bar->setTakingPhoto(event.phase == PrePhoto);
        _popup->setTakingPhoto(event.phase == PrePhoto);
    }
}

// The ID given here overrides the one in the definition, so a default definition is enough to
// register an item. Registering an ID again replaces its definition.
void Inventory::registerItem(std::string_view itemID, ItemDefinition definition) {
    definition.id = itemID;
    _items[std::string(itemID)] = std::move(definition);
}

// The pointer leads into the map, where adding other items does not move it. Registering the same
// ID again changes the definition it points to.
const ItemDefinition* Inventory::getItem(std::string_view itemID) const {
    const auto found = _items.find(itemID);
    return found == _items.end() ? nullptr : &found->second;
}

std::shared_ptr<const platform::ImageSheet> Inventory::getImageSheet(std::string_view name) const {
    const auto found = _imageSheets.find(name.empty() ? defaultSheetName : name);
    return found == _imageSheets.end() ? nullptr : found->second;
}

// An item with a sheet and a list of frames is animated, and one with a sheet and a single frame
// is a still image. Without a sheet or a frame, the icon is an image file named after the ID, such
// as "game/images/inventory/jar.png" for "jar". The parent owns the result.
platform::Rect& Inventory::createItemImage(platform::Group& parent, const ItemDefinition& item, float size) const {
    const auto sheet = getImageSheet(item.imagesheet);
    platform::Rect* image = nullptr;
    if (sheet && !item.frames.empty()) {
        auto& sprite = parent.add<platform::Sprite>(
            sheet, std::vector{platform::SpriteSequence{.frames = item.frames, .time = iconAnimationTime}});
        sprite.play();
        sprite.setSize({size, size});
        image = &sprite;
    } else if (sheet && item.frame) {
        image = &parent.add<platform::Image>(platform::SheetFrame{sheet, *item.frame}, Size{size, size});
    } else {
        image = &parent.add<platform::Image>("game/images/inventory/" + item.id + ".png", Size{size, size});
    }
    image->cornerRadius = InventoryIcon::cornerShare * size;
    mivra.applyModeFilter(*image);
    return *image;
}

void Inventory::pickupItem(std::string_view itemID, bool silent, std::string_view message, bool noItemSound) {
    const ItemDefinition* item = getItem(itemID);
    if (!item) {
        engine.log.warning("Unknown item '{}'", itemID);
        return;
    }
    // Only a held item stops here; one that was used can be picked up again. This also ends the
    // recursion when a combination gives an item that the player already holds.
    if (isItemCurrentlyHeld(itemID))
        return;

    Brondel.Terminal.print("Item picked up: " + item->id);
    if (_store)
        _store->pickupItem(item->id);
    mivra.theatre->pickupItem(item->id);
    // Runs after the store has the item, because the combination test asks the store. What a
    // combination gives is announced even when this pickup is silent, and its messages come before
    // this item's own.
    tryAutoCombine(item->id);
    if (!silent)
        announce(*item, message, noItemSound);
    if (Stage* stage = mivra.theatre->getCurrentStage())
        stage->callScripts(&StageScript::onItemPickup, item->id);
    engine.events.dispatch(Event{.type = Event::Type::Inventory, .phase = Event::Phase::Pickup, .id = item->id});
    reopenBar();
    // A silent pickup does not save by itself, so a batch of silent pickups does not write a save
    // for each item.
    if (!silent && Brondel.Settings.get("autosaveEnabled") && Brondel.Settings.get("autosaveOnItemPickup"))
        mivra.save();
}

void Inventory::announce(const ItemDefinition& item, std::string_view message, bool noItemSound) {
    mivra.messages->show(message.empty() ? pickupCaption(item) : std::string(message));
    // The flag mutes only the item's own sound; the common pickup sound below still plays.
    if (!noItemSound && !item.sound.empty())
        mivra.audio->play(item.sound);
    _popup->show({item.id});
    mivra.audio->play("inventory-pickupItem");
}

std::string Inventory::pickupCaption(const ItemDefinition& item) const {
    if (item.text)
        return *item.text;
    // An item with an empty prefix of its own differs from one without any: the empty one leads to
    // the sentence without a prefix, while the missing one takes the default.
    const std::string prefix = item.prefix.value_or(_defaultPrefix);
    const std::string name = mivra.language->translate(item.name);
    return prefix.empty() ? verbPhrase(*this, "pickedUpNoPrefix", {name})
                          : verbPhrase(*this, "pickedUp", {prefix, name});
}

void Inventory::pickupItems(const ItemIDs& itemIDs, std::string_view message) {
    // The message goes along with every item, but only the first call can use it, since the others
    // are silent.
    for (std::size_t i = 0; i < itemIDs.size(); ++i)
        pickupItem(itemIDs[i], i > 0 || message.empty(), message);
}

void Inventory::pickupAllItems() {
    for (const auto& [id, item] : _items)
        pickupItem(id, true);
}

void Inventory::pickupInitialItems() {
    // No message is passed, so these pickups are silent.
    pickupItems(_initialItems);
}

void Inventory::dropItem(std::string_view itemID, bool forget) {
    // Tests for picked up, not held, so that an item already used can still be forgotten. It also
    // fails while no slot is loaded, so _store is not null below.
    if (!hasItemBeenPickedUp(itemID))
        return;
    Brondel.Terminal.print(fmt::format("Item dropped: {}", itemID));
    // With nothing selected the optional is empty and equals no ID.
    const bool isSelected = getCurrentlySelectedItemID() == itemID;
    _store->dropItem(itemID, 1, forget);
    if (isSelected)
        deselectCurrentlySelectedItem();
    reopenBar();
}

void Inventory::dropAllItems(bool forget) {
    // Goes through all registered items, not just the held ones, so that with forget the used
    // items are forgotten too.
    for (const auto& [id, item] : _items)
        dropItem(id, forget);
}

// An open bar would go on showing the icons from before the change, so it is closed and opened
// again without a slide. A closed bar needs nothing.
void Inventory::reopenBar() {
    if (!isOpen())
        return;
    close(true);
    open(true);
}

// Null only for the current slot before a load; any other slot is opened by its name.
const brondel::Inventory* Inventory::storeOf(const Slot& slot) const {
    return slot.isCurrent() ? _store : &Brondel.Inventory.openInventory(slot.name);
}

bool Inventory::hasItemBeenPickedUp(std::string_view itemID, const Slot& slot) const {
    const brondel::Inventory* store = storeOf(slot);
    return store && store->hasItemBeenPickedUp(itemID);
}

bool Inventory::isItemCurrentlyHeld(std::string_view itemID, const Slot& slot) const {
    const brondel::Inventory* store = storeOf(slot);
    return store && store->isItemCurrentlyHeld(itemID);
}

int Inventory::countItems() const {
    return _store ? _store->countItems() : 0;
}

Inventory::ItemIDs Inventory::getItemsForDisplay() const {
    ItemIDs itemIDs = _store ? _store->getItemList() : ItemIDs{};
    if (Brondel.Settings.get("cameraHiddenFromInventory"))
        for (std::string_view camera : cameraItems)
            std::erase(itemIDs, camera);
    return itemIDs;
}

// Has to agree with getItemsForDisplay(), but only counts. With a camera and a jar held, 2 - 1
// leaves 1 and the answer is true; with the camera alone, 1 - 1 leaves 0. A count above 0 also
// means that _store is set.
bool Inventory::hasItemsForDisplay() const {
    int count = countItems();
    if (count > 0 && Brondel.Settings.get("cameraHiddenFromInventory"))
        for (std::string_view camera : cameraItems)
            count -= _store->countItem(camera);
    return count > 0;
}

void Inventory::tryAutoCombine(std::string_view itemID) {
    for (const ItemCombination& combination : _combinations) {
        const auto& items = combination.items;
        // The first two listed items decide, even if the new item is a later one in the list. Both
        // need only have been picked up at some time, so an item that has since been dropped still
        // counts.
        if (combination.isAutomatic && items.size() >= 2 && combination.involves(itemID) &&
            hasItemBeenPickedUp(items[0]) && hasItemBeenPickedUp(items[1]))
            combine(items[0], items[1]);
    }
}

// Does not check that the items are held; that is up to the caller. The loop goes on after a
// match, so two combinations of the same pair both take effect and both show their text.
bool Inventory::combine(std::string_view itemA, std::string_view itemB) {
    bool isCombined = false;
    for (const ItemCombination& combination : _combinations) {
        if (!combination.involves(itemA) || !combination.involves(itemB))
            continue;
        isCombined = true;
        for (const std::string& itemID : combination.pickup)
            pickupItem(itemID);
        for (const std::string& itemID : combination.drop)
            dropItem(itemID);
        // These are the two combined items themselves, which go only if the combination uses them
        // up; the drop list above names items that go in any case.
        for (std::string_view itemID : {itemA, itemB})
            if (combination.usesUp(itemID))
                dropItem(itemID);
        _bar->forgetSelection();
        if (isOpen())
            open(true);
        mivra.messages->show(combination.text);
    }
    return isCombined;
}

void Inventory::giveItemsOfGroup(const std::string& group) {
    for (const auto& [id, item] : _items) {
        // An item that was ever picked up is passed over, so locking the same group again neither
        // gives it twice nor drops the pieces again.
        if (!item.flyerGroup || item.flyerGroup->name != group || hasItemBeenPickedUp(id))
            continue;
        for (const std::string& piece : item.flyerGroup->drop)
            dropItem(piece);
        // The group's name is copied into the callback, since the reference belongs to an event
        // that is over by then. The pieces start to fade 2000 after the lock and are gone at 2500.
        engine.scheduler.performWithDelay(lockedGroupTime, [&flyers = *mivra.flyers, group] {
            flyers.unlockGroup(group);
            for (const std::string& name : flyers.getFlyersInGroup(group))
                flyers.removeFlyer(name, lockedGroupFadeTime);
        });
        pickupItem(id, true);
    }
}

void Inventory::onLoad(const std::string& slotName) {
    // The bar is closed and the selection dropped while _store is still the old slot's, so that
    // neither carries over to the new one. The store belongs to Brondel.Inventory, and this class
    // never deletes it.
    close(true);
    deselectCurrentlySelectedItem();
    // Like the flags, a store is read once in a run: after a save that failed, its file is behind them.
    _store = &Brondel.Inventory.openInventory(slotName);
    pickupInitialItems();
}

void Inventory::reset() {
    close(true);
    deselectCurrentlySelectedItem();
    if (_store)
        _store->reset();
    pickupInitialItems();
}

void Inventory::save() {
    if (_store)
        _store->save();
}

void Inventory::load() {
    if (_store)
        _store->load();
}

// An empty optional means that no slot is loaded, which differs from a loaded slot without items.
std::optional<std::string> Inventory::exportData() const {
    return _store ? std::optional(_store->exportItems()) : std::nullopt;
}

// False both when no slot is loaded and when the store reports a failure.
bool Inventory::importData(const Value& data) {
    return _store && _store->importItems(data);
}

// The switch is kept by the store, not here: a call before the first load has no effect and is not
// made up for later.
void Inventory::disableEncoding() {
    if (_store)
        _store->disableEncoding();
}

void Inventory::enableEncoding() {
    if (_store)
        _store->enableEncoding();
}

bool Inventory::isEncodingDisabled() const {
    return _store && _store->isEncodingDisabled();
}

} // namespace mivra
