/*
 * Builds the strip of item icons, slides it between its open and closed places, and keeps track of
 * which icon is selected, dragged or hovered. Opening or closing sets `_isOpen` before `slide`,
 * which works out its target from that flag and from the height that `layOut` gave the back.
 * `layOut` replaces the icons, so `refresh` finds the selected item again by its id, not by its
 * icon. Selecting and deselecting change the bar's own state first and tell events, locations and
 * scripts afterwards, and those may change the bar again.
 */
#include "mivra/inventory/InventoryBar.hpp"

#include "mivra/audio/Audio.hpp"
#include "mivra/cinematic/Cinematic.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/flyers/Flyers.hpp"
#include "mivra/hints/Hints.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/libs/transition/Transition.hpp"
#include "mivra/locations/Locations.hpp"
#include "mivra/photoAlbum/PhotoAlbum.hpp"
#include "mivra/props/Prop.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "mivra/ui/Overlays.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/base/Log.hpp"
#include "platform/display/Display.hpp"

#include <algorithm>

namespace mivra {

namespace {

constexpr std::string_view section = "inventory";
constexpr float backAlpha = 0.75f;
constexpr float backCornerRadius = 5;
/// The pointer opens the bar from below this share of the screen's height.
constexpr float autoOpenLine = 0.8f;

// Opened and Closed go out with an empty id; Selected and Deselected name their item.
Event inventoryEvent(Event::Phase phase, std::string itemID = {}) {
    return {.type = Event::Type::Inventory, .phase = phase, .id = std::move(itemID)};
}

// Rounds up, so 7 items at 3 per row take (7 + 2) / 3 = 3 rows and no items take none. `perRow`
// must be at least 1, which `layOut` sees to.
int rowsFor(int count, int perRow) {
    return (count + perRow - 1) / perRow;
}

} // namespace

InventoryBar::InventoryBar(const Context& context) : Context(context), _group(engine.display.add<platform::Group>()) {
    _back = _group->add<platform::Rect>(Size{}, backCornerRadius);
    _grid = _group->add<platform::Group>();
    // `_isOpen` is still false here, so this is the closed place, which does not depend on the
    // back's height.
    _group->setPosition({engine.display.contentCentre().x, restingY()});
}

InventoryBar::~InventoryBar() = default;

void InventoryBar::postInit() {
    refresh();
    // An instant close gets past the test for a bar that is already closed, and so puts the bar in
    // place without sending an event.
    close(true);
    // Has to follow the close, which sets the grid's alpha itself.
    _grid->alpha = 0.01f;
}

// Runs in each frame, so a bar that has just lost its last item shuts at once, and one hidden for
// a while comes back when nothing stands in its way.
void InventoryBar::update() {
    toFront();
    if (Brondel.Settings.get(_keys.hidesWhenEmpty) && !mivra.inventory->hasItemsForDisplay()) {
        if (_isOpen || _isSliding)
            close(true);
    } else if (!mivra.locations->isOpen() && !mivra.cinematic->isStarted() && !_wasVisibleBeforePhoto) {
        _group->isVisible = true;
    }
}

void InventoryBar::onResize() {
    refresh();
    // The open place depends on the height that the refresh may have changed, so the bar is placed
    // again without a transition.
    slide(true);
}

// A repeated call with true is ignored, because it would store the hidden state over the real one.
// Ending the photo empties the optional, which lets `update` show the bar again.
void InventoryBar::setTakingPhoto(bool isTakingPhoto) {
    if (isTakingPhoto && !_wasVisibleBeforePhoto)
        _wasVisibleBeforePhoto = std::exchange(_group->isVisible, false);
    else if (!isTakingPhoto && std::exchange(_wasVisibleBeforePhoto, {}).value_or(false))
        _group->isVisible = true;
}

void InventoryBar::toFront() {
    _group->toFront();
    // The icon goes to the front of the grid and the grid to the front of the group, so the
    // dragged icon covers both its neighbours and the back.
    if (InventoryIcon* icon = dragged()) {
        icon->toFront();
        _grid->toFront();
    }
}

void InventoryBar::open(bool instant) {
    if (ui::isSceneCovered(*this))
        return;
    // Props shown since the last opening become reachable from the bar too.
    mivra.hud->registerButtons(section);
    registerProps();
    mivra.hints->close();
    mivra.input->setCurrentPOISection(section);
    // Drops an old selection without an event or script call, unlike `close`. An icon in mid-drag
    // is spared, so a drag that comes back to the bar goes on.
    if (!_isOpen && !dragged() && Brondel.Settings.get("inventoryDeselectItemOnClose"))
        forgetSelection();

    if (!Brondel.Settings.get("inventoryHidesWhenEmpty") || mivra.inventory->hasItemsForDisplay()) {
        instant = instant || Brondel.Settings.get("inventoryTransitionsDisabled");
        // A bar that is already open is laid out and placed again only if the opening is instant.
        if (!_isOpen || instant) {
            mivra.photoAlbum->close();
            mivra.locations->close();
            // Must come before the slide, which takes its target from the back's height and its
            // duration from `_rowCount`.
            refresh();
            _isOpen = true;
            slide(instant);
        }
    }
    if (!instant)
        engine.events.dispatch(inventoryEvent(Event::Phase::Opened));
}

void InventoryBar::close(bool instant) {
    _mayCloseByItself = false;
    ui::returnNavigationToStage(*this);
    instant = instant || Brondel.Settings.get("inventoryTransitionsDisabled");
    // An instant close goes on even if the bar is closed, and then just puts everything in its
    // resting state.
    if (!_isOpen && !instant)
        return;

    // A dragged icon keeps its selection, so the item can still be used or dropped after the bar
    // has gone.
    if (!dragged() && Brondel.Settings.get("inventoryDeselectItemOnClose"))
        clearSelection();
    setHovered(nullptr);
    // Instant closings send no event, whether the caller or the setting made them so.
    if (!instant)
        engine.events.dispatch(inventoryEvent(Event::Phase::Closed));
    _isOpen = false;
    slide(instant);
}

// Expects `_isOpen` to hold the new state already. The four tweens are cancelled first, or one
// from an earlier slide could pull the bar the other way.
void InventoryBar::slide(bool instant) {
    for (const char* tween : {"inventoryOpen", "inventoryClose", "inventoryOpenAlpha", "inventoryCloseAlpha"})
        Brondel.Transition.cancel(tween);
    // A dragged icon is still a child of the grid, and must not fade with it.
    const float alpha = _isOpen || dragged() ? 1 : 0;
    if (instant) {
        _group->y = restingY();
        _grid->alpha = alpha;
        return comeToRest();
    }
    // The back of a resting closed bar is hidden, so it has to be shown before it moves.
    // `_isSliding` stays set until `comeToRest` runs at the end of the tween.
    _isSliding = _back->isVisible = true;
    mivra.audio->play(_isOpen ? "inventory-open" : "inventory-close");
    const std::string tween = _isOpen ? "inventoryOpen" : "inventoryClose";
    // More rows mean a longer way, so a setting of 0.2 gives 0.6 for three rows.
    const double time = Brondel.Settings.get("inventoryTransitionTime").number() * _rowCount;
    Brondel.Transition.to(*_group, {.time = time, .y = restingY(), .onComplete = [this] { comeToRest(); }}, tween);
    Brondel.Transition.to(*_grid, {.alpha = alpha}, tween + "Alpha");
}

void InventoryBar::comeToRest() {
    _isSliding = false;
    // The soft edge of a closed bar would reach onto the screen.
    _back->isVisible = _isOpen;
}

// Gives the y of the bar's top edge. With a content height of 720, a bar 100 high, an icon buffer
// of 10 and neither inset nor overscan, an open bar rests at 720 - 100 + 10 / 2 = 625, and a
// closed one at 720 plus any status bar height.
float InventoryBar::restingY() const {
    const float bottom = engine.display.contentHeight();
    const float inset = engine.display.safeAreaInsets().top;
    if (!_isOpen)
        return bottom - inset + ui::androidStatusBarHeight(*this);
    const float height = _back->height();
    const float overscan = height * Brondel.Settings.get("displayOverscanCorrection").real();
    return bottom - height + (Brondel.Settings.get("inventoryIconBuffer").real() + inset - overscan) / 2;
}

void InventoryBar::followPointer(Point pointer) {
    const Bounds icons = iconsBounds();
    const bool isOverIcons = icons.contains(pointer);
    // Noted before the early return below, so a visit to the icons counts even while automatic
    // opening and closing are suspended.
    _mayCloseByItself |= isOverIcons;
    if ((dragged() && Brondel.Settings.get(_keys.hidesWhenDragging)) || (_selected && _selected->item.isExaminable()))
        return;

    // The setting for opening and closing by itself outranks both of the settings that disable one
    // half of it.
    const auto isAllowed = [&](const brondel::SettingKey& disabler) {
        return Brondel.Settings.get(_keys.opensAndClosesByItself) || !Brondel.Settings.get(disabler);
    };
    // The icons of a closed bar may be out of date, and one item is enough to make a place to point at.
    const float reach = std::max(icons.width(), Brondel.Settings.get(_keys.iconSize).real()) / 2;
    // The pointer must be both low and near the icons. At a content height of 720 it has to be
    // below 576, and with icons 300 wide at most 150 to either side of their centre.
    const bool isNear =
        pointer.y > autoOpenLine * engine.display.contentHeight() && std::abs(pointer.x - icons.centre().x) <= reach;
    if (isNear && isAllowed(_keys.neverShowsByItself) && mivra.inventory->countItems() > 0) {
        open();
        _mayCloseByItself = true;
    } else if (!isOverIcons && _isOpen && _mayCloseByItself && isAllowed(_keys.neverHidesByItself)) {
        // `close` also resets `_mayCloseByItself`, so this does not repeat for a bar that is
        // opened by hand later.
        close();
    }
}

void InventoryBar::refresh() {
    const InventoryIcon* previous = _selected.get();
    layOut();
    InventoryIcon* icon = previous ? iconOf(previous->item.id) : nullptr;
    if (!icon)
        return;
    // The drag passes over before the selection is announced, so `dragged()` already finds the new
    // icon when others hear of it.
    if (previous->isDragged())
        icon->takeOverDrag(*previous);
    announceSelection(*icon, false);
}

void InventoryBar::layOut() {
    const brondel::Settings& settings = Brondel.Settings;
    // With a size of at least 1 and no negative gap, the pitch that the width is divided by below
    // cannot be 0.
    const float size = std::max(1.0f, settings.get("inventoryIconSize").real());
    const float gap = std::max(0.0f, settings.get("inventoryIconBuffer").real());
    const float buttonSize = settings.get("hudButtonSize").real();
    const float margin = settings.get("hudImmersiveModeEnabled") ? 0 : buttonSize;
    const float available = engine.display.safeBounds().width() - ui::androidStatusBarHeight(*this) - 2 * margin;
    const float pitch = size + gap;

    std::vector<const ItemDefinition*> items;
    // An id without a definition gets no icon, so places in the bar count the icons made and not
    // the ids listed.
    for (const std::string& itemID : mivra.inventory->getItemsForDisplay())
        if (const ItemDefinition* item = mivra.inventory->getItem(itemID))
            items.push_back(item);
    const int count = int(items.size());
    // Stays at 1 even on a screen narrower than one icon, since rows and columns are found by
    // dividing by it. An available width of 880 and a pitch of 80 give 11.
    _itemsPerRow = std::max(1, int(available / pitch));
    _rowCount = rowsFor(mivra.inventory->countItems(), _itemsPerRow);
    // The last icon has no gap after it: three icons of 64 with gaps of 16 span 3 * 80 - 16 = 224.
    // For no icons the sum would be -16, hence the lower limit.
    const auto span = [&](int icons) { return std::max(0.0f, float(icons) * pitch - gap); };
    _gridSize = {span(std::min(count, _itemsPerRow)), span(rowsFor(count, _itemsPerRow))};

    _grid->destroyChildren();
    _icons.clear();
    // Icons are placed by their centres around the grid's middle. In a row 224 wide, icons of 64
    // start at (64 - 224) / 2 = -80 and go on at 0 and 80.
    const Point first{(size - _gridSize.width) / 2, gap + size / 2};
    for (int i = 0; i < count; ++i) {
        const int row = i / _itemsPerRow;
        const Point home = first + Point{float(i % _itemsPerRow), float(row)} * pitch;
        auto& icon = _grid->add<InventoryIcon>(static_cast<const Context&>(*this), *items[std::size_t(i)], home, size);
        mivra.input->registerPointOfInterest(section, icon, "item-" + icon.item.id);
        _icons.push_back(icon);
    }

    float shift = 0;
    if (settings.get("accessibilityOneHandedOperation"))
        shift = settings.get("accessibilityLeftHanded") ? margin : -margin;
    _group->x = engine.display.contentCentre().x;
    _grid->x = shift - ui::androidStatusBarHeight(*this);
    // The back fills the width between the buttons, but grows with the grid if that needs more.
    // Its height leaves one gap above and one below the icons.
    _back->setSize({std::max(available - buttonSize + gap, _gridSize.width + 2 * gap), _gridSize.height + 2 * gap});
    // Puts the back's top edge at the group's origin, which is what `restingY` counts on.
    _back->setPosition({shift, _back->height() / 2});
    // A back that is switched off is made transparent rather than removed, because its bounds
    // still decide what lies in the bar.
    _back->fillColour = Colour::grey(0, settings.get("inventoryBackBarEnabled") ? backAlpha : 0);
}

Bounds InventoryBar::iconsBounds() const {
    // The gaps above and below the icons are equal, so the back's centre is theirs too.
    // `_gridSize` comes from the layout and does not stretch with a dragged icon.
    return Bounds::around(_group->localToContent({_grid->x, _back->y}), _gridSize);
}

// Index 0 means no icon, which is how `iconOf` and `navigate` pass on an item that was not found.
InventoryIcon* InventoryBar::iconAt(int index) const {
    return index >= 1 && index <= std::ssize(_icons) ? _icons[std::size_t(index - 1)].get() : nullptr;
}

std::optional<int> InventoryBar::indexOf(std::string_view itemID) const {
    const auto found = std::ranges::find_if(_icons, [&](const auto& icon) { return icon->item.id == itemID; });
    return found == _icons.end() ? std::nullopt : std::optional(int(found - _icons.begin()) + 1);
}

void InventoryBar::setHovered(InventoryIcon* icon) {
    if (_hovered && _hovered.get() != icon)
        _hovered->unhighlight();
    _hovered = icon;
    if (icon)
        icon->highlight();
}

void InventoryBar::select(InventoryIcon& icon, bool noExamine) {
    clearSelection();
    // A script that hears of the deselection may have rebuilt the bar.
    InventoryIcon* current = iconOf(icon.item.id);
    // The item may have left the bar in the meantime, and then nothing is selected.
    if (!current)
        return;
    // Stored before the flyers open, because `Inventory::onFlyerClose` reads it to select the item
    // again.
    if (!noExamine && icon.item.isExaminable())
        _examinedItem = &icon.item;
    announceSelection(*current, noExamine);
}

// The icon is marked and stored before anyone is told, so whoever asks for the selection in reply
// gets the new one.
void InventoryBar::announceSelection(InventoryIcon& icon, bool noExamine) {
    icon.setSelected(true);
    _selected = icon;
    if (!noExamine)
        openExamineFlyers(icon.item);
    mivra.locations->onItemExamine(icon.item.id);
    engine.events.dispatch(inventoryEvent(Event::Phase::Selected, icon.item.id));
}

void InventoryBar::openExamineFlyers(const ItemDefinition& item) {
    for (const std::string& name : item.examine) {
        if (const FlyerDefinition* definition = mivra.flyers->getFlyerDefinition(name))
            mivra.flyers->createFlyer(platform::Path(definition->path), {.name = name});
        else
            engine.log.warning("Item '{}' has no flyer '{}' to be examined by", item.id, name);
    }
}

void InventoryBar::clearSelection() {
    setHovered(nullptr);
    if (InventoryIcon* icon = _selected.get())
        deselect(*icon);
}

void InventoryBar::deselect(InventoryIcon& icon) {
    // Done first, so listeners and scripts find nothing selected and can select another item
    // without having it cleared afterwards.
    forgetSelection();
    engine.events.dispatch(inventoryEvent(Event::Phase::Deselected, icon.item.id));
    if (Stage* stage = mivra.theatre->getCurrentStage())
        stage->callScripts(&StageScript::onItemDeselect, icon.item.id);
}

void InventoryBar::forgetSelection() {
    // Empties `_selected` before touching the icon, then ends any drag and removes the floating
    // copy through `putBack`.
    if (InventoryIcon* icon = std::exchange(_selected, {}).get()) {
        icon->putBack();
        icon->setSelected(false);
        icon->wasJustSelected = false;
    }
}

void InventoryBar::navigate(std::string_view action) {
    // Without a selection the move starts from place 0, before the first icon. A result outside
    // the bar finds no icon and leaves the selection alone.
    const int index = _selected ? indexOf(_selected->item.id).value_or(0) : 0;
    if (InventoryIcon* icon = iconAt(ui::navigate(action, index, _itemsPerRow, int(_icons.size()))))
        select(*icon);
}

void InventoryBar::registerProps() {
    const Stage* stage = mivra.theatre->getCurrentStage();
    if (!stage)
        return;
    for (Prop* prop : stage->getProps())
        if (prop->isVisible() && !prop->isScenery() && prop->getVisual())
            mivra.input->registerPointOfInterest(section, *prop->getVisual(), prop->getID() + "-" + prop->getUUID());
}

} // namespace mivra
