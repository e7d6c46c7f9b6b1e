#pragma once

#include "mivra/inventory/InventoryIcon.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "platform/display/Shapes.hpp"

namespace mivra {

/// The strip of icons that slides up from the bottom of the screen, and which of its icons is selected.
class InventoryBar final : private Context {
public:
    explicit InventoryBar(const Context& context);
    ~InventoryBar();

    void postInit();
    void update();
    void onResize();
    void setTakingPhoto(bool isTakingPhoto);
    void toFront();

    void open(bool instant = false);
    void close(bool instant = false);
    /// Opens and closes the bar as the pointer comes and goes, so far as the settings allow.
    void followPointer(Point pointer);
    bool isOpen() const { return _isOpen; }
    bool isSliding() const { return _isSliding; }
    /// Replaces every icon. The selection, and a drag, pass to the new icon of the same item.
    void refresh();

    /// Its origin is the middle of the bar's top edge.
    platform::Group& group() const { return *_group; }
    Bounds backBounds() const { return _back->contentBounds(); }
    bool contains(Point point) const { return backBounds().contains(point); }
    /// The box around the icons' places, wherever a dragged one may be.
    Bounds iconsBounds() const;
    const std::vector<Handle<InventoryIcon>>& icons() const { return _icons; }
    InventoryIcon* iconOf(std::string_view itemID) const { return iconAt(indexOf(itemID).value_or(0)); }
    /// Places count from 1.
    InventoryIcon* iconAt(int index) const;
    std::optional<int> indexOf(std::string_view itemID) const;

    InventoryIcon* selected() const { return _selected.get(); }
    InventoryIcon* dragged() const { return _selected && _selected->isDragged() ? _selected.get() : nullptr; }
    /// The icon under the pointer, unless that is the selected one.
    InventoryIcon* hovered() const { return _hovered.get(); }
    void setHovered(InventoryIcon* icon);
    /// Deselects the others, opens the item's flyers, and tells the stages.
    void select(InventoryIcon& icon, bool noExamine = false);
    void clearSelection();
    /// Leaves nothing selected, without telling anyone.
    void forgetSelection();
    /// The last item whose flyers a selection opened.
    const ItemDefinition* examinedItem() const { return _examinedItem; }

    /// Moves the selection by an action such as "navigation-left".
    void navigate(std::string_view action);
    /// Lets keys and controllers reach the stage's props while the bar is open.
    void registerProps();

private:
    void layOut();
    void announceSelection(InventoryIcon& icon, bool noExamine);
    void openExamineFlyers(const ItemDefinition& item);
    void deselect(InventoryIcon& icon);
    void slide(bool instant);
    void comeToRest();
    float restingY() const;

    /// The settings that the bar reads in every frame.
    struct Keys {
        brondel::SettingKey hidesWhenEmpty{"inventoryHidesWhenEmpty"};
        brondel::SettingKey hidesWhenDragging{"inventoryAutoHideWhenDragging"};
        brondel::SettingKey opensAndClosesByItself{"inventoryAutoOpenClose"};
        brondel::SettingKey neverShowsByItself{"inventoryAutoShowDisabled"};
        brondel::SettingKey neverHidesByItself{"inventoryAutoHideDisabled"};
        brondel::SettingKey iconSize{"inventoryIconSize"};
    };

    Keys _keys;
    Owned<platform::Group> _group;
    Handle<platform::Rect> _back;
    Handle<platform::Group> _grid;
    Size _gridSize;
    std::vector<Handle<InventoryIcon>> _icons;
    int _itemsPerRow = 1;
    int _rowCount = 0;

    Handle<InventoryIcon> _selected;
    Handle<InventoryIcon> _hovered;
    const ItemDefinition* _examinedItem = nullptr;

    bool _isOpen = false;
    bool _isSliding = false;
    /// The bar opened by itself, or the pointer has been over its icons since it opened.
    bool _mayCloseByItself = false;
    /// Set only while a photo is being taken.
    std::optional<bool> _wasVisibleBeforePhoto;
};

} // namespace mivra
