/*
 * Shows the map, a scrolling list of tiles under a title bar, and turns pointer, wheel and button
 * input into scrolling, travel or closing. open puts the other overlays away and has refresh build
 * the tiles from Locations; update then moves the list while input and button handle the player's
 * choices. _activeTile joins the two ways of choosing: a press or a selection sets it, hover keeps
 * the highlight on it, and release or deselectLocation clears it. Tiles are not changed in place,
 * so a location unlocked while the map is open shows as such after the next refresh.
 */
#include "mivra/locations/MapScreen.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/flyers/Flyers.hpp"
#include "mivra/hints/Hints.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/maths/Maths.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/locations/Locations.hpp"
#include "mivra/managers/Fonts.hpp"
#include "mivra/managers/Language.hpp"
#include "mivra/photoAlbum/PhotoAlbum.hpp"
#include "mivra/ui/Overlays.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Text.hpp"

#include <algorithm>
#include <cmath>

namespace mivra {

namespace {

constexpr std::string_view section = "locations";
constexpr Size worldBarSize{700, 60};
constexpr float titleSize = 40;
/// The first tile's centre, in tile heights below the list's position.
constexpr float firstTileDrop = 0.75f;
constexpr float jumpMargin = 30;

} // namespace

MapScreen::MapScreen(const Context& context, const Value& config)
    : Context(context),
      _draggingMargin(config["draggingMargin"].real(0)),
      _fling(ui::Fling::Feel::parse(config)),
      _visual(engine.display.add<platform::Group>()) {
    const Value& thumbnails = config["thumbnails"];
    _style = {.frame = {thumbnails["width"].real(360), thumbnails["height"].real(120)},
              .badge = {thumbnails["iconWidth"].real(24), thumbnails["iconHeight"].real(24)},
              .font = config["font"].text()};
    _rows = thumbnails["rows"].integer(1);

    _visual->isVisible = false;
    _backPanel = ui::addPanel(*_visual, {}, 0.75f);
    _backPanel->alpha = 0.01f;
    _worldBar = _visual->add<platform::Image>("game/images/locations/worldBar-horizontal.png", worldBarSize);
    _title = _visual->add<platform::Text>(platform::TextOptions{.fontSize = titleSize});
    _resizes = engine.events.on<platform::ResizeEvent>([this](const auto&) {
        // A closed map needs no new layout, because open refreshes it anyway.
        if (isOpen())
            refresh();
    });
}

void MapScreen::open() {
    if (ui::isSceneCovered(*this))
        return;
    mivra.inventory->deselectCurrentlySelectedItem();
    mivra.inventory->close();
    mivra.photoAlbum->close();
    mivra.hints->close();
    mivra.flyers->removeAllFlyers();
    mivra.hud->hide();
    // Last, because each of those hands navigation back to the stage.
    mivra.input->setCurrentPOISection(section);
    // close leaves the old tiles in place, so they are rebuilt on each opening and take in what
    // was unlocked or visited meanwhile.
    refresh();
    _visual->isVisible = true;
}

// Has to work on a map that is already closed, since Locations::reset and changeLocation call it
// without asking.
void MapScreen::close() {
    ui::returnNavigationToStage(*this);
    _visual->isVisible = false;
    mivra.hud->show();
    _selected.reset();
    // Forgets a press that was under way, so that it cannot count as travel when the map is next
    // open.
    _activeTile = {};
    _fling.letGo();
    _fling.halt();
}

void MapScreen::setTitle(std::string_view areaName) {
    const std::string name = mivra.language->translate(areaName);
    _title->setText(name.empty() ? mivra.language->translate("||Available Locations||") : name);
}

void MapScreen::layOut() {
    const Point centre = engine.display.contentCentre();
    const float height = engine.display.contentHeight();
    ui::resizePanel(*_backPanel, {ui::panelWidth(*this), ui::panelShare * height});
    _backPanel->setPosition({centre.x - ui::androidStatusBarHeight(*this), centre.y});
    _worldBar->setPosition({centre.x, height / 10});
    _title->setPosition(_worldBar->position());
    _title->setFont(mivra.fonts->get(_style.font));
    _title->setScale(Brondel.Settings.get("accessibilityOpenDyslexicFontEnabled") ? LocationTile::dyslexicTextScale
                                                                                  : 1);
}

void MapScreen::refresh() {
    layOut();
    const Locations& locations = *mivra.locations;
    std::vector<const Location*> order;
    for (const Location& location : locations.getRegisteredLocations())
        order.push_back(&location);
    // Descending pairs put unlocked locations first and, within each group, the highest index
    // first: unlocked 2, locked 9 and unlocked 5 come out as 5, 2, 9. Equal pairs keep the area's
    // order. navigate relies on the unlocked ones being in front.
    std::ranges::stable_sort(order, std::greater{}, [&](const Location* location) {
        return std::pair(locations.isLocationUnlocked(location->id), location->index);
    });

    _list = _visual->add<platform::Group>();
    _tiles.clear();
    for (const Location* location : order) {
        auto& tile = _list->add<LocationTile>(static_cast<const Context&>(*this), *location, _style);
        // _tiles does not yet hold this tile, so its size is the number of tiles above. With tiles
        // 120 high the first centre is at 90 and the second at 210.
        tile.setPosition({_worldBar->x, (firstTileDrop + float(_tiles.size())) * _style.frame.height});
        _tiles.emplace_back(tile);
        // The tile has been added by now, so the names start at "location1" and match the numbers
        // that getTile takes.
        mivra.input->registerPointOfInterest(section, tile.getFrame(), "location" + std::to_string(_tiles.size()));
    }

    const float listHeight = float(_tiles.size()) * _style.frame.height;
    _yMax = _worldBar->y;
    // The list moves up from _yMax to show its end. Ten tiles of 120 on a display 640 high, with
    // the bar at 64, give a range from 64 down to -556.
    _yMin = engine.display.contentHeight() + _yMax - listHeight - worldBarSize.height;
    scrollTo(_yMax);
}

void MapScreen::scrollTo(float y) {
    _list->y = brondel::Maths::clamp(y, _yMin, _yMax);
}

void MapScreen::update(float dt) {
    if (!isOpen())
        return;
    // Repeated on each update, so that objects added to the display meanwhile do not stay above
    // the map.
    _visual->toFront();
    const float jump = ui::scrollToJump(*this, _style.frame.height + jumpMargin, _style.frame.height / 2 - jumpMargin);
    // Glide, wheel and jump are summed before the one clamp, so none of them can carry the list
    // out of its range.
    scrollTo(_list->y + _fling.glide(dt) + ui::wheelScroll(*this) + jump);
}

bool MapScreen::input(const PointerEvent& event) {
    if (!isOpen())
        return false;

    // The release of the press that opened the map finds nothing held, and so does nothing.
    const bool isRelease = event.phase == ButtonState::JustReleased;
    if (event.phase == ButtonState::JustPressed) {
        _fling.grab(event, _list->y);
    } else if (_fling.isHeld() && _fling.isEndedBy(event)) {
        // A hold that ends in any way but a release counts as a drag, and so never travels. The
        // distance is that of the clamped list, not of the pointer: pulling against the end of the
        // list moves nothing and can still be a tap. With the default margin of 0, any movement is
        // a drag.
        const bool wasDrag = !isRelease || std::abs(_list->y - _fling.grabbedAt()) > _draggingMargin;
        _fling.letGo();
        release(event.position, wasDrag);
    } else if (_fling.isHeld()) {
        scrollTo(_fling.follow(event));
    }
    // release has just cleared the highlights, and hovering now would bring one back.
    if (!isRelease)
        hover(event);
    // An open map takes every pointer event, including those that hit no tile.
    return true;
}

void MapScreen::hover(const PointerEvent& event) {
    for (const auto& tile : _tiles)
        tile->unhighlight();

    // While a tile is active only that one can light up, even with the pointer elsewhere.
    // Otherwise it is the first enabled tile under the pointer.
    const auto isMeant = [&](const Handle<LocationTile>& tile) {
        return !tile->isDisabled() &&
               (_activeTile ? tile == _activeTile : tile->getFrame().contentBounds().contains(event.position));
    };
    const auto meant = std::ranges::find_if(_tiles, isMeant);
    if (meant == _tiles.end())
        return;
    (*meant)->highlight();
    if (event.phase == ButtonState::JustPressed && !_activeTile) {
        _activeTile = *meant;
        _activeTile->press();
    }
}

void MapScreen::release(Point position, bool wasDrag) {
    LocationTile* active = std::exchange(_activeTile, {}).get();
    // Read before the loop below, which clears the pressed state of all tiles. A tile chosen with
    // the navigation buttons is active but not pressed, so letting go of the pointer does not
    // travel to it.
    const bool travels = active && active->isPressed() && !wasDrag;
    for (const auto& tile : _tiles) {
        tile->release();
        tile->unhighlight();
    }

    if (travels) {
        travel(*active);
    } else if (!(active && wasDrag) && !_backPanel->contentBounds().contains(position)) {
        // On a console the first release outside the panel only arms closing, and the second
        // presses the button. Elsewhere the flag stays false, so the first release is enough.
        _isCloseArmed = Brondel.Device.isConsole() && !_isCloseArmed;
        if (!_isCloseArmed)
            mivra.hud->pressButton("locations");
    }
}

void MapScreen::travel(const LocationTile& tile) {
    // A locked tile has no ID, so choosing it does nothing.
    if (tile.getLocationID())
        mivra.locations->changeLocation(*tile.getLocationID());
}

void MapScreen::button(const ButtonEvent& event) {
    if (event.state != ButtonState::JustPressed)
        return;

    if (event.button == "toggleLocations" && !mivra.locations->disabled()) {
        isOpen() ? close() : open();
    } else if (isOpen() && event.button.find("navigation") != std::string::npos) {
        navigate(event.button);
    } else if (event.button == "cancel") {
        // The first cancel only drops the selection; with nothing selected it closes the map.
        _selected ? deselectLocation() : close();
    } else if (event.button == "select") {
        // Tiles count from 1, so 0 stands for no selection and finds no tile.
        if (const LocationTile* tile = getTile(_selected.value_or(0)))
            travel(*tile);
    }
}

void MapScreen::navigate(std::string_view action) {
    const int index = ui::navigate(action, _selected.value_or(0), _rows, mivra.locations->countAvailable());
    // Checked before anything is deselected, so an action that leads to no tile keeps the present
    // selection.
    if (getTile(index)) {
        deselectLocation();
        selectLocation(index);
    }
}

LocationTile* MapScreen::getTile(int index) const {
    return index >= 1 && index <= int(_tiles.size()) ? _tiles[std::size_t(index - 1)].get() : nullptr;
}

void MapScreen::selectLocation(int index) {
    _selected = index;
    if (LocationTile* tile = getTile(index)) {
        // Making the tile active keeps hover from lighting another one while this is selected.
        _activeTile = tile;
        tile->setSelected(true);
    }
}

void MapScreen::deselectLocation() {
    // The outline has to go while _selected still tells which tile wears it.
    if (LocationTile* tile = getTile(_selected.value_or(0)))
        tile->setSelected(false);
    _selected.reset();
    _activeTile = {};
}

} // namespace mivra
