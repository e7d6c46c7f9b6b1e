/*
 * Plays short scenes in a Workshop game and checks what the inventory then holds, shows, selects
 * and says. Items go in through pickupItem, pickupItems or carry; the tests then drop, select or
 * navigate by direct call, or move and press a simulated pointer over icons and props. Results are
 * read back as item ids, captions, action phrases or log entries. The steps of a scene build on
 * one another, so their order matters, while a test that needs other items or settings passes them
 * when it creates its Workshop.
 */
#include "mivra/inventory/Inventory.hpp"

#include "mivra/flyers/Flyers.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/messages/Messages.hpp"
#include "mivra/props/Prop.hpp"
#include "mivra/stage/Stage.hpp"
#include "tests/support/Workshop.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace test {
namespace {

using IDs = mivra::Inventory::ItemIDs;

TEST(Inventory, ItemsAreHeldThenUsedThenForgotten) {
    Workshop game;
    mivra::Inventory& inventory = game.inventory();
    inventory.pickupItem("key", true);
    // This call lacks the flag that keeps the first one silent, so the missing message shows that
    // taking an item already held neither announces it nor counts it again.
    inventory.pickupItem("key");
    EXPECT_EQ(inventory.countItems(), 1);
    EXPECT_FALSE(game.mivra().messages->currentlyHasMessage());

    inventory.dropItem("key");
    // The second drop finds nothing held and must leave the record of the pickup alone. The later
    // call with the flag erases that record, even though the item is already gone.
    inventory.dropItem("key");
    EXPECT_FALSE(inventory.isItemCurrentlyHeld("key"));
    EXPECT_TRUE(inventory.hasItemBeenPickedUp("key"));
    inventory.dropItem("key", true);
    EXPECT_FALSE(inventory.hasItemBeenPickedUp("key"));

    inventory.pickupItem("unicorn");
    EXPECT_EQ(inventory.countItems(), 0);
    EXPECT_TRUE(game.hasLogged("Unknown item 'unicorn'"));
}

TEST(Inventory, PickupCaptionsFillTheirTemplatesAsPlainText) {
    // The templates hold more than the %s places to trip up a formatter. For glue, "%n 5%% %s%s %"
    // has to become "%n 5% glue %": the unknown %n and the lone last % stay as they are, %% turns
    // into one %, and the two %s together yield just "glue". The bars at both ends do not show in
    // the caption.
    Workshop game({.files = {{"game/config/verbs.cfg", R"({"pickedUp": {"text": "|Got %s %s.|"},
                                                           "pickedUpNoPrefix": {"text": "|%n 5%% %s%s %|"}})"}}});
    for (const auto& [item, caption] : {std::pair{"mallet", "Got a mallet."},
                                        {"key", "Got an old key."},
                                        {"handle", "A handle, 100% oak."},
                                        {"glue", "%n 5% glue %"}}) {
        game.inventory().pickupItem(item);
        EXPECT_EQ(game.mivra().messages->getCurrentText(), caption);
    }
}

TEST(Inventory, AutomaticCombinationNeedsBothItemsOnlyToHaveBeenPickedUp) {
    Workshop game;
    game.inventory().pickupItem("battery", true);
    // The battery is out of the bar before the torch arrives, yet the torch still turns into
    // litTorch. The combination therefore goes by the pickup record, not by what is held.
    game.inventory().dropItem("battery");
    EXPECT_EQ(game.inventory().countItems(), 0);
    game.inventory().pickupItem("torch", true);
    EXPECT_EQ(game.inventory().getItemsForDisplay(), IDs{"litTorch"});
}

TEST(Inventory, APickupSurvivesAPowerCutInItsPlaceAndInItsSlot) {
    Workshop game;
    game.inventory().pickupItems({"mallet", "cameraAndPhotoAlbum"});
    game.wait(2000);
    game.inventory().pickupItems({"key", "glue"});
    game.inventory().pickupItem("handle");
    const IDs shown = game.inventory().getItemsForDisplay();
    // The display order is not the order of pickup: key was taken before glue and handle but
    // stands after them. The restart has to bring back this same order.
    EXPECT_EQ(shown, (IDs{"mallet", "glue", "handle", "key"}));

    game.crashAndRestart();
    EXPECT_EQ(game.inventory().getItemsForDisplay(), shown);
    game.mivra().load(2);
    game.inventory().pickupItem("lens", true);
    // Slot 1 is asked about while slot 2 is being played. The last check of the display would show
    // the items of slot 1 if the question had switched slots.
    EXPECT_TRUE(game.inventory().isItemCurrentlyHeld("key", 1));
    EXPECT_TRUE(game.inventory().isItemCurrentlyHeld("lens", 2)) << "asking must not reload the current slot";
    EXPECT_EQ(game.inventory().getItemsForDisplay(), IDs{"lens"});
}

TEST(Inventory, InitialItemsComeBackWithEveryLoadAndReset) {
    Workshop game(
        {.files = {{"game/config/inventory.cfg", R"({"items": {"map": {}, "pen": {}}, "initialItems": ["map"]})"}}});
    game.inventory().dropItem("map");
    game.inventory().pickupItem("pen", true);
    game.mivra().load(1);
    // Loading adds the dropped map again and keeps the pen, which makes two items; the reset then
    // leaves the initial map alone.
    EXPECT_EQ(game.inventory().countItems(), 2);
    game.mivra().reset();
    EXPECT_EQ(game.inventory().getItemsForDisplay(), IDs{"map"});
}

TEST(Inventory, ExaminedPiecesThatLockGiveTheirItemAndFadeLater) {
    Workshop game;
    mivra::Flyers& flyers = *game.mivra().flyers;
    game.carry({"scraps"});
    game.click(game.iconPoint("scraps"));
    ASSERT_EQ(flyers.countFlyers(), 2);

    // Locking swaps scraps for plan at once, but the two pieces stay on show for a while: they are
    // still there after 1900 and gone by 1900 + 700 = 2600.
    flyers.lockGroup("plan");
    EXPECT_EQ(game.inventory().getItemsForDisplay(), IDs{"plan"});
    game.wait(1900);
    EXPECT_EQ(flyers.countFlyers(), 2);
    game.wait(700);
    EXPECT_EQ(flyers.countFlyers(), 0);

    game.inventory().open(true);
    ASSERT_TRUE(game.inventory().selectItem("plan"));
    EXPECT_FALSE(game.inventory().use("plan", {game.propPoint("door")}));
    EXPECT_TRUE(game.takeLog().empty()) << "an item is not offered while it is being examined";
    flyers.removeAllFlyers();
    // Closing is reported by hand after the flyers are gone. It must keep plan selected and must
    // not bring its flyer up again.
    game.inventory().onFlyerClose();
    EXPECT_EQ(game.inventory().getCurrentlySelectedItemID(), "plan");
    EXPECT_EQ(flyers.countFlyers(), 0);
}

TEST(InventoryBar, OpeningAnOpenBarKeepsTheSelectionAndClosingDropsIt) {
    Workshop game({.settings = {{"inventoryDeselectItemOnClose", true}}});
    game.carry({"key"});
    game.inventory().selectItem("key");
    // Closing drops the selection under this setting, so opening a bar that is already open must
    // not pass through a close on the way.
    game.inventory().open();
    game.inventory().open(true);
    EXPECT_EQ(game.inventory().getCurrentlySelectedItemID(), "key");
    game.inventory().close();
    EXPECT_FALSE(game.inventory().getCurrentlySelectedItemID());
}

TEST(InventoryBar, AnItemNoLongerHeldCannotBeSelectedThoughAnEmptyBarStillShowedIt) {
    Workshop game;
    game.carry({"mallet"});
    game.inventory().dropItem("mallet");
    // An empty bar stays hidden, and is not laid out again.
    game.inventory().open(true);
    EXPECT_FALSE(game.inventory().selectItem("mallet"));
    EXPECT_FALSE(game.inventory().getCurrentlySelectedItemID());
}

TEST(InventoryBar, OpeningAgainMakesPropsMadeSinceReachable) {
    Workshop game;
    game.carry({"key"});
    game.inventory().open(true);
    // The hatch is made after the bar first opened, so the second opening has to look for props
    // afresh. A count of 1 rules out both a hatch that was missed and one that was listed twice.
    mivra::Prop& hatch = game.stage().createProp(
        platform::Value::parse(R"({"id": "hatch", "visual": {"type": "shape", "width": 20, "height": 20}})"));
    game.inventory().open(true);
    EXPECT_EQ(std::ranges::count(game.mivra().input->getPointsOfInterest("inventory"), hatch.getVisual()), 1);
}

TEST(InventoryBar, NavigationWrapsSidewaysAndStopsAtTheTopAndBottom) {
    Workshop game({.settings = {{"inventoryIconSize", 150}}});
    game.carry({"battery", "cameraAndPhotoAlbum", "glue", "handle", "key", "mallet"});
    ASSERT_GT(game.iconPoint("key").y, game.iconPoint("handle").y) << "three to a row";
    // The top row reads battery, glue, handle and the next one key, mallet. With nothing selected,
    // left starts at the last item, and right from there wraps to the first. Up from glue has no
    // row above it and goes to the first item, battery; down from battery reaches key beneath it,
    // and down from key, in the bottom row, goes to the last item, mallet.
    for (const auto& [way, item] : {std::pair{"left", "mallet"},
                                    {"right", "battery"},
                                    {"right", "glue"},
                                    {"up", "battery"},
                                    {"down", "key"},
                                    {"down", "mallet"}}) {
        game.inventory().button({.button = std::string("navigation-") + way, .state = mivra::ButtonState::JustPressed});
        EXPECT_EQ(game.inventory().getCurrentlySelectedItemID(), item) << way;
    }
}

TEST(InventoryBar, FollowsThePointerOnlyWhenAskedTo) {
    for (const bool isAutomatic : {true, false}) {
        Workshop game({.settings = {{"inventoryAutoOpenClose", isAutomatic}}});
        game.inventory().pickupItem("key", true);
        game.moveMouse({100, 300});
        EXPECT_FALSE(game.inventory().isOpen());
        game.moveMouse({284, 300});
        // Opening takes a moment under the pointer, while the close below is checked without any
        // wait.
        game.wait(300);
        EXPECT_EQ(game.inventory().isOpen(), isAutomatic);
        game.moveMouse({284, 100});
        EXPECT_FALSE(game.inventory().isOpen());
    }
}

TEST(ActionPhrase, SaysWhatAPressWouldDo) {
    Workshop game;
    const auto phraseAt = [&](Point point) {
        game.moveMouse(point);
        // The phrase is read one step after the move, so that a frame has passed with the pointer
        // in its new place.
        game.step();
        return game.inventory().getActionPhrase();
    };
    game.carry({"glue", "key"});
    EXPECT_EQ(phraseAt(game.propPoint("gong")), "Look at the gong");
    EXPECT_EQ(phraseAt(game.propPoint("door")), "Open the door");
    EXPECT_EQ(phraseAt(game.propPoint("rug")), "");
    EXPECT_EQ(phraseAt(game.iconPoint("key")), "old key");
    // The pointer still rests on the key's icon, so this press takes hold of the key. From here on
    // the phrases tell what letting go would do, and a point without a target leaves just "Use old
    // key".
    game.mouseDown();
    EXPECT_EQ(phraseAt(game.iconPoint("glue")), "Combine old key with glue");
    EXPECT_EQ(phraseAt({284, 60}), "Use old key");
    EXPECT_EQ(phraseAt(game.propPoint("gong")), "Use old key on the gong");
}

TEST(ActionPhrase, WaitsForItsDelayInABrowser) {
    Workshop game({.system = device::web(), .settings = {{"inventoryActionPhraseDelay", 400}}});
    game.moveMouse(game.propPoint("gong"));
    // With a delay of 400 the phrase is still empty after 300 and present after 300 + 200 = 500.
    game.wait(300);
    EXPECT_EQ(game.inventory().getActionPhrase(), "");
    game.wait(200);
    EXPECT_EQ(game.inventory().getActionPhrase(), "Look at the gong");
}

} // namespace
} // namespace test
