/*
 * Plays through the unlocking of locations in a small made-up town, and checks that the shipped
 * stages all belong to an area. The fixture starts a game with the town's files, enters its area
 * and collects the events that announce newly unlocked locations. The tests then change what the
 * rules look at, such as items, flyers and visited stages, and compare the unlocked list in the
 * flags with the announcements. The map screen and the HUD button are driven with real keys,
 * clicks and drags.
 */
#include "mivra/locations/Locations.hpp"
#include "mivra/flyers/Flyers.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/locations/MapScreen.hpp"
#include "tests/mivra/camera/Studio.hpp"

namespace test {
namespace {

using Names = std::vector<std::string>;

// Two areas that cover each kind of unlocking rule. Only "mill" is open by default, "inn" has its
// index as text, and "view" shares the stage "inn" with a location of the other area.
GameOptions town() {
    return {.files = {{"game/stages/mill/stage.cfg", "{}"},
                      {"game/stages/mill/wheel/stage.cfg", "{}"},
                      {"game/stages/inn/stage.cfg", "{}"},
                      {"game/config/inventory.cfg", R"({"items": {"rope": {}, "lamp": {}}})"},
                      {"game/config/locations.cfg", R"({"draggingMargin": 5, "areas": {
        "town": {"name": "|Town|", "locations": {
            "home": {"index": 1, "stage": "studio"},
            "inn": {"index": "2", "stage": "inn", "flyerUnlock": "beerMat", "itemExamineUnlock": ["lamp"]},
            "mill": {"index": 3, "stage": "mill", "subStages": ["mill-wheel"], "default": "unlocked"},
            "mine": {"index": 4, "stage": "mine", "inventoryItemsUnlock": ["rope", "lamp"], "stageUnlock": "studio"}}},
        "coast": {"locations": {
            "pier": {"index": 1, "stage": "pier", "inventoryItemUnlock": "rope"},
            "view": {"index": 2, "stage": "inn", "stageUnlock": "inn"}}}}})"}}};
}

class Locations : public testing::Test, public Studio {
protected:
    // The listener below is a member, so it is in place before this body enters the area and would
    // hear any announcement made then.
    Locations() : Studio(town()) { goToArea("town"); }

    mivra::Locations& locations() { return *mivra().locations; }
    mivra::MapScreen& map() { return locations().getMapScreen(); }
    Names unlocked() { return mivra().flags->get("locations-unlockedLocations").texts(); }

    // A change of area needs time to settle, so a test that goes on at once has not arrived yet.
    void goToArea(std::string_view area) {
        locations().setArea(area);
        wait(100);
    }

    // Has to stay above the subscription, whose handler writes to it, so that it is destroyed
    // after it.
    Names announced;
    platform::Subscription listening = engine().events.on<mivra::LocationUnlockedEvent>(
        [this](const auto& event) { announced.push_back(event.location.id); });
};

TEST_F(Locations, FollowThePlayerFromAreaToAreaAndSlotToSlot) {
    // "home" is open because the game starts in its stage, and "mill" by default. Neither is
    // announced.
    EXPECT_EQ(unlocked(), (Names{"home", "mill"}));
    EXPECT_EQ(locations().getLocation(), "home");
    EXPECT_TRUE(locations().newLocationsAvailable());

    enter("mill-wheel");
    // The player is sent back after a single step, too soon for "coast" to count as visited.
    locations().setArea("coast");
    step();
    goToArea("town");
    EXPECT_FALSE(locations().hasAreaBeenVisited("coast"));
    // A sub-stage counts as its parent location.
    EXPECT_EQ(locations().getLocation(), "mill");
    EXPECT_TRUE(locations().hasLocationBeenVisited("mill"));

    // Each save slot has its own visits and unlocked places, and going back to slot 1 restores
    // them.
    mivra().load(2);
    wait(100);
    EXPECT_EQ(locations().countAvailable(), 0);
    EXPECT_FALSE(locations().hasLocationBeenVisited("mill"));
    mivra().load(1);
    wait(100);
    EXPECT_EQ(locations().countAvailable(), 2);

    goToArea("coast");
    EXPECT_EQ(locations().countAvailable(), 0);
    EXPECT_TRUE(announced.empty());
}

TEST_F(Locations, UnlockByTheirRulesAndAreAnnouncedUnlessAlreadySeen) {
    // The rope alone does not open "mine", even though its other condition, the stage "studio",
    // has been visited: all of its rules must hold.
    mivra().inventory->pickupItem("rope", true);
    mivra().flyers->createFlyer("none.png", {.name = "beerMat"});
    step(2);
    EXPECT_EQ(announced, Names{"inn"});
    mivra().inventory->pickupItem("lamp", true);
    step(2);
    EXPECT_EQ(announced, (Names{"inn", "mine"}));

    // The flyer has to go first, since it would be a reason to unlock "inn" again. Examining the
    // lamp then does so by another rule, which puts "inn" at the end of the list.
    mivra().flyers->removeAllFlyers();
    locations().lockLocation("inn");
    locations().onItemExamine("lamp");
    // The last argument makes the unlocking permanent, so the lock that follows is refused.
    locations().unlockLocation("home", false, true);
    locations().lockLocation("home");
    EXPECT_EQ(unlocked(), (Names{"home", "mill", "mine", "inn"}));

    announced.clear();
    enter("inn");
    goToArea("coast");
    // "view" opens as well, but its stage "inn" has already been seen, so it is not announced.
    EXPECT_EQ(announced, Names{"pier"});
    EXPECT_EQ(unlocked(), (Names{"view", "pier"}));
}

TEST_F(Locations, TheMapButtonBouncesUntilEveryNewPlaceHasBeenSeen) {
    const mivra::HudButton& button = *mivra().hud->getButton("locations");
    const float restY = button.y;
    // Waits up to a second for the button to rise more than 5 above its resting place, since it is
    // not in the air at every moment.
    const auto leaps = [&] { return waitUntil([&] { return button.y < restY - 5; }, 1000); };
    locations().unlockLocation("inn");
    wait(3000);
    EXPECT_TRUE(leaps());

    enter("inn");
    // "mill" has been open but unseen since the start, so visiting "inn" alone would not be
    // enough.
    enter("mill");
    wait(1000);
    EXPECT_FALSE(leaps());
    EXPECT_EQ(button.y, restY);
}

TEST_F(Locations, TheMapListsUnlockedPlacesFirstAndTravelsOnAClickButNotADrag) {
    pressKey("m");
    ASSERT_TRUE(locations().isOpen());
    // "home" has the lower index but is where the player stands, and it comes after "mill".
    EXPECT_EQ(map().getTile(1)->getLocationID(), "mill");
    EXPECT_EQ(map().getTile(2)->getLocationID(), "home");
    EXPECT_TRUE(map().getTile(3)->isDisabled());

    const Point tile = centreOf(map().getTile(1));
    // Moving further than the dragging margin of 5 makes this a drag, which must not travel. The
    // click after it misses the tiles and closes the map.
    drag(tile, {5, tile.y - 20});
    EXPECT_TRUE(locations().isOpen());
    click({5, 160});
    EXPECT_FALSE(locations().isOpen());
    EXPECT_EQ(stageName(), "studio");

    pressKey("m");
    // Three pixels stay within the margin, so this still counts as a click on the tile.
    drag(tile, tile - Point{0, 3});
    waitForStage();
    EXPECT_EQ(stageName(), "mill");
    EXPECT_FALSE(locations().isOpen());
    EXPECT_TRUE(mivra().hud->isVisible());
}

TEST_F(Locations, TheKeysCycleThroughTheUnlockedPlaces) {
    pressKey("m");
    // Left and right wrap around the two unlocked tiles and skip the locked ones, while down stays
    // at the last tile.
    for (const auto& [key, selected] : {std::pair{"right", 1}, {"right", 2}, {"down", 2}, {"right", 1}, {"left", 2}}) {
        pressKey(key);
        EXPECT_EQ(map().getCurrentlySelectedLocation(), selected) << key;
    }
    // Moves the selection from tile 2 back to tile 1, which is "mill".
    pressKey("up");
    pressKey("e");
    waitForStage();
    EXPECT_EQ(stageName(), "mill");
}

/// Hints are filtered and photos captioned by location, so a stage that is left out loses both after a restart.
TEST(ShippedLocations, HoldEveryStageOfTheFourAreas) {
    HeadlessGame game;
    EXPECT_TRUE(game.mivra().locations->disabled());

    const std::function<void(const std::string&)> check = [&](const std::string& folder) {
        std::string name = folder;
        // A stage's name is its path with dashes: "stage1/house" becomes "stage1-house", and the
        // part before the first slash is its area.
        std::ranges::replace(name, '/', '-');
        if (game->files.exists("game/stages/" + folder + "/stage.cfg")) {
            EXPECT_TRUE(game.mivra().locations->isStageInArea(name, folder.substr(0, folder.find('/'))))
                << name << " is missing from locations.cfg";
        }
        // Goes on below folders that are stages themselves, since stages can be nested.
        for (const auto& entry : game->files.list("game/stages/" + folder))
            if (entry.isDirectory)
                check(folder + "/" + entry.name);
    };
    for (const char* area : {"stage1", "stage2", "stage3", "stage4"})
        check(area);
}

} // namespace
} // namespace test
