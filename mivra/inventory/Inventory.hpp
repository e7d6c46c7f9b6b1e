#pragma once

#include "mivra/core/Manager.hpp"
#include "mivra/flags/Slot.hpp"
#include "mivra/inventory/Items.hpp"

namespace brondel {
class Inventory;
}

namespace platform {
class Group;
class Rect;
struct ImageSheet;
} // namespace platform

namespace mivra {

class ActionPhrase;
class InventoryBar;
class ItemPointer;
class PickupPopup;

/// The game's items and which of them the player has, and the way in to the bar that shows them.
///
/// An item was never picked up, is held, or is used: picked up and dropped again.
class Inventory final : public Manager {
public:
    using ItemIDs = std::vector<std::string>;
    using Items = std::map<std::string, ItemDefinition, std::less<>>;

    struct DragPosition {
        /// In the bar's coordinates.
        Point position;
        Point grabOffset;
    };

    explicit Inventory(const Context& context);
    ~Inventory() override;

    void postInit() override;
    void update(float dt) override;
    bool input(const PointerEvent& event) override;
    void button(const ButtonEvent& event) override;
    void onLoad(const std::string& slotName) override;
    void reset() override;

    void registerItem(std::string_view itemID, ItemDefinition definition = {});
    const ItemDefinition* getItem(std::string_view itemID) const;
    /// What a pickup of the item that is not silent says, such as "I picked up a jam jar."
    std::string pickupCaption(const ItemDefinition& item) const;
    const Items& getItems() const { return _items; }
    /// The default sheet when no name is given; null when there is no such sheet.
    std::shared_ptr<const platform::ImageSheet> getImageSheet(std::string_view name = {}) const;
    /// Makes a square that shows the item's icon, in the current colour mode.
    platform::Rect& createItemImage(platform::Group& parent, const ItemDefinition& item, float size) const;

    /// Does nothing for an item that is held already. An unknown item is a warning.
    void pickupItem(std::string_view itemID, bool silent = false, std::string_view message = {},
                    bool noItemSound = false);
    /// Only the first item is announced, and only when there is a message.
    void pickupItems(const ItemIDs& itemIDs, std::string_view message = {});
    void pickupAllItems();
    /// A forgotten item counts as never picked up.
    void dropItem(std::string_view itemID, bool forget = false);
    void dropAllItems(bool forget = false);
    /// Another slot than the current one answers from its file.
    bool hasItemBeenPickedUp(std::string_view itemID, const Slot& slot = {}) const;
    bool isItemCurrentlyHeld(std::string_view itemID, const Slot& slot = {}) const;
    int countItems() const;
    /// The held items that the bar shows, by the time of their first pickup and then by ID.
    ItemIDs getItemsForDisplay() const;
    bool hasItemsForDisplay() const;

    /// Applies every combination that lists both items; false when none does.
    bool combine(std::string_view itemA, std::string_view itemB);
    void tryAutoCombine(std::string_view itemID);

    /// False, leaving nothing selected, when the item is not held or has no icon: open the bar first.
    bool selectItem(std::string_view itemID, bool noExamine = false);
    std::optional<std::string> getCurrentlySelectedItemID() const;
    void deselectCurrentlySelectedItem();
    /// Selects the last examined item again, if it can be used after examining.
    void onFlyerClose();

    /// Offers the item to the scene at that point, with all that follows from its being taken or refused.
    bool use(std::string_view itemID, const PointerEvent& event);
    /// For the release of a pressed prop: offers the selected item, unless the point lies on the bar. One click makes
    /// one offer, whoever asks first, and this says whether the item of the current click was taken.
    bool offerSelectedItem(const PointerEvent& event);

    void open(bool instant = false);
    void close(bool instant = false);
    /// From the start of the slide up until the start of the slide down.
    bool isOpen() const;
    bool isTransitioning() const;
    /// Makes the icons anew.
    void refresh();
    void show();
    /// Lasts for one frame, unless the map or the cinematic bars are showing.
    void hide();
    bool isVisible() const;
    void toFront();
    /// The bar's top edge.
    float getY() const;
    /// Both are 0 while the bar is closed.
    float getHeight() const;
    float getIconsHeight() const;
    bool isPositionWithinInventory(Point point, bool iconsOnly = false) const;
    /// Places in the bar count from 1.
    std::optional<int> getItemIndexFromID(std::string_view itemID) const;
    std::optional<std::string> getItemIDFromIndex(int index) const;
    /// Where the item's icon is on the screen.
    std::optional<Bounds> getIconBounds(std::string_view itemID) const;

    bool isPrimaryIconBeingDragged() const;
    void movePrimaryIconToFront();
    void destroyFloatingIcon();
    void sendFloatingIconToFront();
    std::optional<DragPosition> getDraggingItemPosition() const;
    std::optional<Bounds> getDraggingItemBounds() const;
    std::optional<Size> getDraggingItemSize() const;

    /// The line on the screen that says what a press would do; empty when there is none.
    std::string getActionPhrase() const;
    void destroyIconNameLabel();
    void clearPrimaryProp();
    void showInventoryIconPopup(const ItemIDs& itemIDs);
    void hideInventoryIconPopup();

    /// These act on the current slot's items, and do nothing before a slot is loaded.
    void save();
    void load();
    std::optional<std::string> exportData() const;
    bool importData(const Value& data);
    void disableEncoding();
    void enableEncoding();
    bool isEncodingDisabled() const;

private:
    void onEvent(const Event& event);
    void registerCommands();
    void announce(const ItemDefinition& item, std::string_view message, bool noItemSound);
    void giveItemsOfGroup(const std::string& group);
    void pickupInitialItems();
    void reopenBar();
    const brondel::Inventory* storeOf(const Slot& slot) const;

    Items _items;
    std::map<std::string, std::shared_ptr<const platform::ImageSheet>, std::less<>> _imageSheets;
    std::vector<ItemCombination> _combinations;
    ItemIDs _initialItems;
    std::string _defaultPrefix;
    /// The current slot's; null until one is loaded.
    brondel::Inventory* _store = nullptr;
    std::unique_ptr<InventoryBar> _bar;
    std::unique_ptr<ActionPhrase> _phrase;
    std::unique_ptr<PickupPopup> _popup;
    std::unique_ptr<ItemPointer> _pointer;
    Subscription _events;
    Subscription _resizes;
};

} // namespace mivra
