/*
 * Follows the game from the last memory door through the corridors and the credits to the menu,
 * and checks what is left in the save slots. markSlots writes a different value into two slots,
 * and expectOnlyTheFirstSlotAfresh later proves that the first was cleared and the second kept.
 * The remaining tests cut the ending short, switch slots during it, or look at single rooms on the
 * way.
 */
#include "mivra/flags/Flags.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/hints/Hints.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Text.hpp"
#include "tests/playthrough/Walkthrough.hpp"

namespace test {

void playEnding(Player& player) {
    player.waitForStage("hub");
    player.click("door");
    player.visit("hub-corridor2");
    // The stairs are not visible at once on a first visit, so they get time to appear before the
    // player goes on.
    player.wait(3500);
    player.visit("hub-corridor3");
    player.waitForStage("end");
    for (int second = 0; second < 8; ++second)
        player.wait(1000);
    player.waitForStage("credits");
    for (int look = 0; look < 3; ++look)
        player.wait(3000);
    // The credits end by themselves in the menu, with no click. The wait has a limit of 60
    // seconds, so credits that never end fail the test.
    player.waitUntil([&] { return player.game().mivra().frontend->isOpen(); }, "the menu", 60'000);
    player.wait(1000);
}

namespace {

using testing::IsEmpty;

constexpr const char* progress = "progress";

/// Leaves a mark in the first two slots, and the first one current.
void markSlots(HeadlessGame& game) {
    // Slot 2 comes first so that slot 1 is the current one afterwards. Each slot stores its own
    // number, and it is saved before the next load.
    for (const int slot : {2, 1}) {
        game.mivra().load(slot);
        game.mivra().flags->set(progress, slot);
        game.mivra().save();
    }
}

void expectOnlyTheFirstSlotAfresh(HeadlessGame& game) {
    EXPECT_TRUE(game.mivra().frontend->isOpen());
    EXPECT_TRUE(game.Brondel().Cursor.isEnabled());
    // The restart makes the checks below read what was saved for the first slot, not what was
    // still in memory.
    game.crashAndRestart();
    EXPECT_FALSE(game.mivra().flags->get(progress));
    EXPECT_FALSE(game.mivra().inventory->hasItemBeenPickedUp("plateCell"));
    EXPECT_FALSE(game.mivra().theatre->getSavedStage());
    game.mivra().load(2);
    EXPECT_EQ(game.mivra().flags->get(progress).integer(), 2);
}

// The parameter is the player's habits. Each test builds its own player, which lets it mark the
// slots before the game is moved to the fourth area.
struct Ending : testing::TestWithParam<Habits> {};

TEST_P(Ending, LeadsFromTheFourthDoorToAFreshSlotAndLeavesTheOthers) {
    Player player(GetParam());
    HeadlessGame& game = player.game();
    markSlots(game);
    player.resumeAtArea(4);
    game.mivra().inventory->pickupItem("stage4Key");
    player.wait(4000);
    openMemoryDoor(player, 4);
    // The key given above must have been used up by the door.
    EXPECT_THAT(player.items(), IsEmpty());

    playEnding(player);
    expectOnlyTheFirstSlotAfresh(game);
}

PLAY_IN_EVERY_WAY(Ending);

TEST(Credits, AreCutShortByTheMenuKey) {
    HeadlessGame game;
    markSlots(game);
    game.enter("credits");
    game.wait(4000);
    // Leaving after four seconds must clear the first slot just as credits that run to their end
    // do.
    game.pressKey("escape");
    game.wait(500);
    expectOnlyTheFirstSlotAfresh(game);
}

TEST(Credits, RollInFrontOfTheirPicture) {
    HeadlessGame game;
    game.enter("credits");
    game.wait(6000);
    platform::Text* heading = findText(game->display.root(), "Made by");
    ASSERT_TRUE(heading);
    EXPECT_TRUE(game->display.screenBounds().contains(heading->contentBounds().centre()));
    // The last child is drawn in front, so the heading's parent has to be the last one for the
    // text not to be hidden by the picture.
    EXPECT_EQ(game.stage().getVisual().children().back(), heading->parent());
}

TEST(Waking, DoesNotFollowThePlayerIntoAnotherSlot) {
    HeadlessGame game;
    markSlots(game);
    game.enter("end");
    game.mivra().frontend->toggle();
    game.step(2);
    EXPECT_TRUE(game.Brondel().Cursor.isEnabled());

    game.mivra().load(2);
    game.enter("hub2");
    // Twelve seconds give a move left over from the ending time to pull the player out of hub2, if
    // it had outlived the change of slot.
    game.wait(12'000);
    EXPECT_EQ(game.stageName(), "hub2");
    EXPECT_EQ(game.mivra().flags->get(progress).integer(), 2);
}

TEST(RoomsOfTheEnd, HintAtTheWayOnUntilItIsWalked) {
    Player player;
    HeadlessGame& game = player.game();
    player.resumeAtArea(4);
    game.mivra().inventory->pickupItem("stage4Key");
    // With every step of the hub's done, as it is once its plates are in and the last door is open.
    setFlag(player, "hub2", "allPlatesLoaded");
    player.wait(4000);
    openMemoryDoor(player, 4);
    const auto expectTheWayOn = [&] {
        game.click(game.mivra().hud->getButton("hints")->contentBounds().centre());
        player.wait(1000);
        EXPECT_TRUE(findText(game->display.root(), "The way on")) << "in " << game.stageName();
        EXPECT_FALSE(findText(game->display.root(), "Nothing is left to do here.")) << "in " << game.stageName();
        // The hints are closed again because the caller goes on to click in the room.
        game.mivra().hints->close();
    };
    player.waitForStage("hub");
    expectTheWayOn();
    player.click("door");
    expectTheWayOn();
    player.visit("hub-corridor2");
    player.wait(3500);
    expectTheWayOn();
}

TEST(Stairwell, HasItsStairsAtOnceAfterAVisitThatWasCutShort) {
    HeadlessGame game;
    game.enter("hub-corridor2");
    game.wait(1000);
    EXPECT_FALSE(game.prop("stairs").isVisible());
    // The first visit ended after a second, before the stairs came. The second must show them
    // without any wait.
    game.restart();
    game.enter("hub-corridor2");
    EXPECT_TRUE(game.prop("stairs").isVisible());
}

TEST(BlankRoom, HandsOutThePlatesOnlyInAnInternalBuild) {
    for (const std::string type : {"internal", "public"}) {
        // The build file is replaced with one made here, such as {"version": "1", "type":
        // "public"}; the loop changes nothing but the type.
        HeadlessGame game({.files = {{"game/config/build.cfg", R"({"version": "1", "type": ")" + type + "\"}"}}});
        game.enter("blankRoom");
        // The two checks are opposites: an internal build hands out the plate and hides the tile,
        // and a public one shows the tile and gives no plate.
        EXPECT_EQ(game.mivra().inventory->isItemCurrentlyHeld("plateUnderpass"), type == "internal");
        EXPECT_EQ(game.prop("tile").isVisible(), type == "public");
    }
}

} // namespace
} // namespace test
