/*
 * Runs the same scrolling checks over several lists: hints, the map, the photo album and the
 * settings. An opener brings a list up and returns an object that moves with it, and the tests
 * judge the scrolling by that object's height on screen, so they need no scroll offsets. The
 * configuration is made long first, because a list that fits the screen would have nowhere to go.
 */
#include "mivra/frontend/Frontend.hpp"
#include "mivra/frontend/Screen.hpp"
#include "mivra/hints/HintPanel.hpp"
#include "mivra/hints/Hints.hpp"
#include "mivra/locations/Locations.hpp"
#include "mivra/locations/MapScreen.hpp"
#include "mivra/photoAlbum/PhotoAlbum.hpp"
#include "mivra/photoAlbum/PhotoGrid.hpp"
#include "tests/mivra/camera/Studio.hpp"

namespace test {
namespace {

using platform::DisplayObject;
using platform::Value;

/// Opens a list that is far longer than the screen, and gives something that moves with it.
using Opener = const DisplayObject& (*)(Studio&);

const DisplayObject& openHints(Studio& game) {
    game.mivra().hints->open();
    return *game.mivra().hints->getPanel().rows().front();
}

const DisplayObject& openMap(Studio& game) {
    // The town is the area that withLongLists fills, with locations numbered from 1 to 30.
    game.mivra().locations->setArea("town");
    game.wait(100);
    game.mivra().locations->open();
    return *game.mivra().locations->getMapScreen().getTile(1);
}

const DisplayObject& openAlbum(Studio& game) {
    while (game.camera().count() < 18)
        game.snap();
    game.mivra().photoAlbum->open();
    game.step(2);
    return *game.mivra().photoAlbum->getGrid();
}

const DisplayObject& openSettings(Studio& game) {
    game.mivra().frontend->showScreen("settings");
    const auto elements = game.mivra().frontend->getCurrentScreen()->getElements();
    // The first star yields the list entry and the second the element it points to, so the result
    // does not refer into the local list. The screen must contain a ScrollView, as the search
    // result is dereferenced at once.
    return **std::ranges::find(elements, mivra::menu::Element::Kind::ScrollView, &mivra::menu::Element::kind);
}

GameOptions withLongLists(platform::SystemInfo system) {
    // One value serves as both files, so the hints and the areas sit side by side in each, along
    // with the shared friction settings.
    Value config = Value::Map{{"friction", 0.3}, {"slippyness", 0.8}};
    for (int index = 1; index <= 30; ++index) {
        config.edit("hints").append(Value::Map{{"name", "A step"}});
        config.edit("areas").edit("town").edit("locations").set(std::to_string(index), Value::Map{{"index", index}});
    }
    return {.system = std::move(system),
            .files = {{"game/config/hints.cfg", config.toJson()}, {"game/config/locations.cfg", config.toJson()}}};
}

float heightOnScreen(const DisplayObject& object) {
    return object.localToContent({}).y;
}

TEST(Scrolling, EveryListGlidesToAHaltAfterAFlickButStaysWhereItIsPutDown) {
    for (const Opener open : {openHints, openMap, openAlbum, openSettings}) {
        Studio game(withLongLists(device::desktop()));
        const DisplayObject& list = open(game);
        game.step();
        const float top = heightOnScreen(list);

        game.moveMouse({240, 190});
        game.mouseDown();
        game.moveMouse({240, 160});
        game.wait(500);
        game.mouseUp();
        game.wait(500);
        // Holding still for half a second before mouseUp lets the speed die away, so the list
        // stays the 190 - 160 = 30 it was dragged.
        EXPECT_NEAR(heightOnScreen(list), top - 30, 1);

        game.drag({240, 190}, {240, 130}, 4);
        const float letGoAt = heightOnScreen(list);
        game.wait(2000);
        const float restsAt = heightOnScreen(list);
        // The height falls as the list moves up, so gliding on shows as a smaller value than at
        // the release.
        EXPECT_LT(restsAt, letGoAt - 10);
        game.wait(100);
        EXPECT_EQ(heightOnScreen(list), restsAt);
    }
}

TEST(Scrolling, TheConsolesStickMovesAListWhichFreesTheCursorAsItCloses) {
    constexpr int rightStickY = 4;
    for (const Opener open : {openHints, openAlbum, openSettings}) {
        Studio game(withLongLists(device::console()));
        const DisplayObject& list = open(game);
        game.step();
        const float top = heightOnScreen(list);
        game->input.report(platform::AxisEvent{rightStickY, 1});
        game.step(10);
        EXPECT_LT(heightOnScreen(list), top - 10);
        EXPECT_TRUE(game.mivra().flags->get("cursor-manuallyScrolling"));

        // The stick is still at 1 when the screen closes, so the flag has to be cleared by the
        // closing and not by the stick coming to rest.
        game.mivra().frontend->toggle();
        game.step();
        EXPECT_FALSE(game.mivra().flags->get("cursor-manuallyScrolling"));
    }
}

} // namespace
} // namespace test
