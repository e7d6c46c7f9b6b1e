/*
 * Drives the banners through item pickups, stage flags and events in a workshop whose config
 * defines three of them, and reads back which are visible and where. Visibility is checked by id
 * through isShowing and by total through getVisibleCount, so a banner left over from an earlier
 * step also fails a test. What has been seen belongs to a save slot, which is why the order of
 * pickups, slot changes and resets matters. Waits of 600 ms let the banners settle before
 * positions are read.
 */
#include "mivra/notifications/Notifications.hpp"

#include "mivra/camera/Camera.hpp"
#include "mivra/flyers/Flyers.hpp"
#include "mivra/hints/Hints.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/messages/Messages.hpp"
#include "mivra/notifications/Notification.hpp"
#include "mivra/photoAlbum/PhotoAlbum.hpp"
#include "mivra/stage/Stage.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Group.hpp"
#include "tests/support/Player.hpp"
#include "tests/support/Workshop.hpp"

#include <gtest/gtest.h>

namespace test {
namespace {

// The lever banner needs stage, name and value to match together. The key leaves when glue or pick
// is picked up, and the mallet when the stage is no longer the workshop.
constexpr auto config = R"({"cameraTutorialStages": "workshop", "notifications": [
    {"id": "key", "text": "|A key.|", "showOnPickup": "key", "clearOnPickup": ["glue", "pick"]},
    {"id": "mallet", "text": "|A mallet.|", "showOnPickup": "mallet", "onlyInStage": "workshop"},
    {"id": "lever", "text": "|A lever.|", "showOnFlag": {"stage": "shed", "name": "lever", "value": 2}}]})";

class NotificationsTest : public testing::Test {
protected:
    mivra::Notifications& notifications() { return *game.mivra().notifications; }
    // The first get guards the dereference, so an id without a notification counts as not showing;
    // the empty ids in the tutorial table rely on this.
    bool isShowing(std::string_view id) { return notifications().get(id) && notifications().get(id)->isVisible(); }
    Point placeOf(std::string_view id) { return notifications().get(id)->getVisual().position(); }

    /// As if for the first time.
    void pickUp(std::string_view itemID) {
        game.inventory().dropItem(itemID, true);
        game.inventory().pickupItem(itemID, true);
    }

    void switchToSlot(int slot) {
        // The stage is entered after the load, so that the mallet's onlyInStage condition holds in
        // the slot just loaded.
        game.mivra().load(slot);
        game.enter("workshop");
    }

    Workshop game{{.files = {{"game/config/notifications.cfg", config}}}};
};

TEST_F(NotificationsTest, BannersStackAndLeaveByAClickAnEventOrAChangeOfStage) {
    pickUp("key");
    pickUp("mallet");
    // Two near misses: the right stage with value 1, then value 2 in another stage.
    game.stage().setFlag("lever", 1, "shed");
    game.stage().setFlag("lever", 2, "barn");
    EXPECT_FALSE(isShowing("lever"));
    game.stage().setFlag("lever", 2, "shed");
    game.wait(600);
    // The newest is on top and the others follow 42 apart: 40, 82, 124.
    EXPECT_FLOAT_EQ(placeOf("lever").y, 40);
    EXPECT_FLOAT_EQ(placeOf("mallet").y, 82);
    EXPECT_FLOAT_EQ(placeOf("key").y, 124);

    game.click(placeOf("lever"));
    EXPECT_FALSE(isShowing("lever"));
    // The pick clears the key, which leaves the mallet; going to the bench then clears that too.
    pickUp("pick");
    EXPECT_EQ(notifications().getVisibleCount(), 1);
    game.enter("workshop-bench");
    EXPECT_EQ(notifications().getVisibleCount(), 0);
}

TEST_F(NotificationsTest, EachSlotSeesEachBannerOnce) {
    pickUp("key");
    // The key is dismissed and the mallet is left showing, yet both count as seen when slot 1
    // comes back.
    notifications().clear("key");
    pickUp("mallet");
    game.wait(600);

    switchToSlot(2);
    EXPECT_EQ(notifications().getVisibleCount(), 0);
    pickUp("key");
    EXPECT_TRUE(isShowing("key"));

    switchToSlot(1);
    pickUp("key");
    pickUp("mallet");
    EXPECT_EQ(notifications().getVisibleCount(), 0);

    // A reset forgets what the slot has seen.
    game.mivra().reset();
    pickUp("key");
    EXPECT_TRUE(isShowing("key"));
}

TEST_F(NotificationsTest, TheCameraTutorialShowsOneStepAtATime) {
    using enum mivra::Event::Phase;
    using Type = mivra::Event::Type;
    notifications().setUpCameraTutorial();
    game.Brondel().Settings.set("tutorialEnabled", false);
    game.stage().setFlag("showTutorial", true, "game");
    EXPECT_EQ(notifications().getVisibleCount(), 0);
    game.Brondel().Settings.set("tutorialEnabled", true);
    // The flag is true already, and setting it again must still start the tutorial.
    game.stage().setFlag("showTutorial", true, "game");
    EXPECT_TRUE(isShowing("pickupCamera"));
    pickUp("cameraAndPhotoAlbum");
    EXPECT_TRUE(isShowing("takePhoto"));
    game.click(game.buttonPoint("camera"));
    EXPECT_TRUE(game.waitUntil([&] { return isShowing("viewPhoto"); }));

    game->events.dispatch(mivra::Event{Type::PhotoAlbum, Opened});
    // An empty banner means that the phase ends a step without starting another, so nothing may be
    // visible.
    for (const auto& [phase, banner] : {std::pair{PhotoEditing, "drawOnPhoto"},
                                        {PhotoDrawing, "clearPhoto"},
                                        {PhotoCleared, "closePhoto"},
                                        {PhotoStopEditing, ""},
                                        {PhotoEdited, "popoutPhoto"},
                                        {PhotoPoppedOut, "movePhoto"},
                                        {Moved, "deletePhoto"},
                                        {PhotoDeleted, ""}}) {
        game->events.dispatch(mivra::Event{phase == Moved ? Type::Flyer : Type::Camera, phase});
        const bool isExpected = *banner != '\0';
        EXPECT_EQ(isShowing(banner), isExpected) << banner;
        EXPECT_EQ(notifications().getVisibleCount(), isExpected) << banner;
    }
}

TEST_F(NotificationsTest, TheStepsAboutAPoppedOutPhotoLeaveWithIt) {
    notifications().setUpCameraTutorial();
    game.Brondel().Settings.set("tutorialEnabled", true);
    for (const auto& [phase, banner] :
         {std::pair{mivra::Event::Phase::PhotoPoppedOut, "movePhoto"}, {mivra::Event::Phase::Moved, "deletePhoto"}}) {
        // A new flyer for both rounds, since removing it is what must take the banner away.
        game.mivra().flyers->createFlyer("missing.png", {.name = "photo", .freeRoaming = true});
        game->events.dispatch(mivra::Event{
            phase == mivra::Event::Phase::Moved ? mivra::Event::Type::Flyer : mivra::Event::Type::Camera, phase});
        EXPECT_TRUE(isShowing(banner)) << banner;
        game.mivra().flyers->removeFlyer("photo");
        EXPECT_FALSE(isShowing(banner)) << banner;
    }
}

TEST_F(NotificationsTest, BannersMakeWayForTheTopOfTheHintsAndTheAlbum) {
    // The album does not open without a photo.
    game.mivra().camera->takePhoto({.hideFlash = true, .hideAnimation = true});
    pickUp("key");
    game.wait(600);
    const float middle = game->display.contentCentre().y;
    const auto banner = [&] { return notifications().get("key")->getVisual().contentBounds(); };
    const std::pair<std::function<void()>, std::function<void()>> panels[] = {
        {[&] { game.mivra().hints->open(); }, [&] { game.mivra().hints->close(); }},
        {[&] { game.mivra().photoAlbum->open(); }, [&] { game.mivra().photoAlbum->close(); }}};
    for (const auto& [open, close] : panels) {
        open();
        game.wait(600);
        // An open panel sends the banner to the lower half, still inside the screen; closing
        // brings it back.
        EXPECT_GT(banner().yMin, middle);
        EXPECT_LT(banner().yMax, game->display.contentHeight());
        close();
        game.wait(600);
        EXPECT_LT(banner().yMax, middle);
    }
}

// A caption of two lines reaches down to the top banner, and the newest thing that the player asked to read comes
// first.
TEST_F(NotificationsTest, ACaptionIsDrawnOverTheBanners) {
    pickUp("key");
    game.wait(600);
    game.mivra().messages->show("|A caption.|");
    game.step(2);
    // Later children are drawn over earlier ones, so a higher index means nearer to the player. A
    // text that no layer holds gives the size of the list, which the assertion rules out for the
    // key.
    const std::vector<platform::DisplayObject*> layers = game->display.root().children();
    const auto layerOf = [&](std::string_view text) {
        return std::ranges::find_if(layers, [&](auto* layer) { return findText(*layer, text) != nullptr; }) -
               layers.begin();
    };
    ASSERT_LT(layerOf("A key."), std::ssize(layers));
    EXPECT_GT(layerOf("A caption."), layerOf("A key."));
}

} // namespace
} // namespace test
