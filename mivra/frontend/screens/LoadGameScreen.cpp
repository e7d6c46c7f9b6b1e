/*
 * Offers a grid of save slots, with export and import buttons below it where the device is not a
 * Nintendo Switch. Pointer events pass through input(), which tracks the pressed tile until
 * release and then hands its slot to play(). Export sends the current slot to the cloud and
 * reports the outcome in a popup, while import only opens its own popup. The tiles are made once
 * in build() and refreshed each time the screen is shown.
 */
#include "mivra/frontend/screens/LoadGameScreen.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/frontend/elements/Button.hpp"
#include "mivra/frontend/screens/SlotTile.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/cloud/Cloud.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/terminal/Terminal.hpp"
#include "platform/display/Display.hpp"
#include "platform/time/Clock.hpp"

namespace mivra::menu {

namespace {

constexpr int tilesPerSide = 3;
/// As a share of the screen.
constexpr float tileSize = 0.2f;
/// From one tile to the next, in tiles.
constexpr float tilePitch = 1.25f;

} // namespace

void LoadGameScreen::build() {
    Page::build();
    newElement<Label>(
        {.text = "|Select an empty slot to start a new game.|", .font = style().font("screenTitle") * 0.4f})
        .placeTopLeft({left(), title().bottom() - 2});
    // The tiles must exist before the cloud buttons, which take their height from the last tile.
    addTiles();
    if (!Brondel.Device.isNintendoSwitch())
        addCloudButtons();
}

void LoadGameScreen::addTiles() {
    const Size size = engine.display.contentSize() * tileSize;
    // Tiles are a fifth of the screen and a quarter tile apart, so the columns are centred at 25%,
    // 50% and 75% of the width. The rows start one tile height above the middle, which puts them
    // at 30%, 55% and 80% and leaves space for the title.
    const Point first = engine.display.contentCentre() - Point{size.width * tilePitch, size.height};
    _tiles.clear();
    for (int row = 0; row < tilesPerSide; ++row) {
        for (int column = 0; column < tilesPerSide; ++column) {
            // Slots count from 1 along the rows: row 1, column 2 is 1 * 3 + 2 + 1 = 6.
            auto& tile = newElement<SlotTile>({.slot = row * tilesPerSide + column + 1, .size = size});
            tile.setPosition(first + Point{float(column) * size.width, float(row) * size.height} * tilePitch);
            _tiles.emplace_back(tile);
        }
    }
}

void LoadGameScreen::addCloudButtons() {
    const Font font{style().font("social").file, style().font("button").size * 0.75f};
    const float rowY = (_tiles.back()->contentBounds().yMax + engine.display.contentHeight()) / 2;
    const auto addButton = [&](std::string id, std::string caption, float side, std::function<void()> action) {
        auto& button =
            newElement<Button>(Button::leftAligned(std::move(id), std::move(caption), font, std::move(action)));
        button.setPosition({engine.display.contentCentre().x + side * 0.6f * button.width(), rowY});
    };
    addButton("upload", " |Export Game|", -1, [this] { exportGame(); });
    addButton("download", " |Import Game|", 1, [this] { mivra.frontend->showPopup("importGame"); });
}

void LoadGameScreen::onShow(const Value&) {
    for (const Handle<SlotTile>& tile : _tiles) {
        tile->refresh();
        tile->unhighlight();
    }
}

void LoadGameScreen::onHide() {
    Page::onHide();
    // A press cut short by leaving the screen must not be completed by a release after it is shown
    // again.
    _pressedTile = {};
}

bool LoadGameScreen::input(const PointerEvent& event) {
    // While a tile is held the base class is not asked, so a drag off the tile cannot set off a
    // button or be dropped as unhandled.
    if (!_pressedTile && !Screen::input(event))
        return false;
    // Handling the event above can have led away from this screen, in which case the tiles should
    // no longer react to it.
    if (!isVisible)
        return true;

    SlotTile* target = _pressedTile ? _pressedTile.get() : tileAt(event);
    for (const Handle<SlotTile>& tile : _tiles)
        tile.get() == target ? tile->highlight() : tile->unhighlight();
    // The exchange clears the held tile before play() runs. A release with nothing held does
    // nothing, so target is never null when its slot is read.
    if (event.phase == ButtonState::JustPressed)
        _pressedTile = target;
    else if (event.phase == ButtonState::JustReleased && std::exchange(_pressedTile, {}))
        play(target->slot());
    return true;
}

SlotTile* LoadGameScreen::tileAt(const PointerEvent& event) const {
    // With the cursor disabled, a position that did not come from a touch selects no tile.
    if (event.wasTouch || Brondel.Cursor.isEnabled())
        for (const Handle<SlotTile>& tile : _tiles)
            if (tile->contentBounds().contains(event.position))
                return tile.get();
    return nullptr;
}

void LoadGameScreen::play(int slot) {
    mivra.load(slot, true);
    mivra.frontend->toggle();
}

void LoadGameScreen::exportGame() {
    const Value document = Value::Map{{"time", engine.clock.epochSeconds()}, {"data", mivra.exportSlot()}};
    Brondel.Cloud.upload(document, [this](const std::optional<std::string>& gameID) {
        if (!gameID) {
            mivra.frontend->showPopup("exportFailed");
            return;
        }
        Brondel.Terminal.print("Game Exported:", *gameID);
        mivra.frontend->showPopup("gameExported", {}, Value::Map{{"id", *gameID}});
    });
}

} // namespace mivra::menu
