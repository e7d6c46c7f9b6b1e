/*
 * Plays the court through to its exit and checks its sliding lock, its captions and the views that
 * share its things. In playCourt the wall is dealt with first, and findDoorKey is called only
 * while the main door is locked; inside it, setDigits works the lock on the case. Most tests reuse
 * setDigits to bring the lock to the solution, or to one press short of it. Others hold an item or
 * the pointer over exact spots and read the phrase that the inventory offers there.
 */
#include "mivra/inventory/Inventory.hpp"
#include "mivra/props/States.hpp"
#include "mivra/stage/Stage.hpp"
#include "tests/playthrough/RandomPlay.hpp"

namespace test {
namespace {

// Presses each strip until the stage's stored sequence, not its picture, holds the wanted digit.
// It has to be called on the view with the sliders.
void setDigits(Player& player, std::array<int, 6> digits) {
    for (int slider = 1; slider <= 6; ++slider)
        player.clickUntil({"slider", slider}, [&] {
            // Sliders count from 1 and the sequence from 0. The 9 stands in for a strip with no
            // digit stored yet, in keeping with the "999999" that the bench shows at first.
            return player.flag("stage4-court-bench", "currentSequence").at(slider - 1).integer(9) == digits[slider - 1];
        });
}

void findDoorKey(Player& player) {
    player.visit("stage4-court-youthSign");
    player.takeIfThere("sign", "youthSign");
    player.back();
    player.visit("stage4-court-scanner");
    if (player.holds("youthSign"))
        player.use("youthSign");
    player.click("screen");
    player.waitForStage("stage4-court-scanner-screenClue");
    player.back(2);

    player.visit("stage4-court-bench");
    player.visit("stage4-court-bench-postIt");
    player.back();
    player.click("case");
    // A click on the case leads to the sliders only while it is locked. Once solved it leads to
    // the open case, so the digits are skipped and the wait below holds for both ways.
    if (player.stageName() == "stage4-court-bench-sliders")
        setDigits(player, {6, 9, 4, 3, 9, 2});
    player.waitForStage("stage4-court-bench-open");
    player.takeIfThere("key", "courtDoorKey");
    // Two steps back: from the open case to the bench, and from there to the room.
    player.back(2);
}

} // namespace

void playCourt(Player& player) {
    player.takeIfThere("tape", "tape");
    player.visit("stage4-court-table");
    player.takeIfThere("mallet", "gavil");
    player.back();
    player.visit("stage4-court-grafitti");
    player.visit("stage4-court-grafitti-clue");
    player.back();
    // The gavil is missing when an earlier visit has already used it, and then the wall needs no
    // blow.
    if (player.holds("gavil"))
        player.use("gavil");
    player.takeIfThere("crowbar", "crowbar");
    player.back();

    if (!player.flag("stage4-court", "mainDoorUnlocked"))
        findDoorKey(player);
    leaveLocation(player, "court");
}

namespace {

struct Court : LocationTest {
    Court() : LocationTest("court") {}
};

TEST_P(Court, IsFinishedWithNothingBroughtIn) {
    playCourt(player);
    // Neither the tape nor the crowbar is spent on the way out, so both are still held at the end.
    EXPECT_THAT(player.items(), testing::UnorderedElementsAre("tape", "crowbar"));
}

TEST_P(Court, LeavingWhileTheLastStripSlidesStillOpensTheCase) {
    player.visit("stage4-court-bench");
    player.click("case");
    // The last strip stops at 3, one press short of the solution's 2. Starting from 9 it is on its
    // way down, so the next press brings 2.
    setDigits(player, {6, 9, 4, 3, 9, 3});
    player.wait(1000);
    // The wait above lets the last slide finish, which proves that the near miss does not open the
    // case.
    ASSERT_EQ(player.stageName(), "stage4-court-bench-sliders");

    // This is a single click with no waiting for its result, so the restart below comes while the
    // strip is still sliding. The solved lock has to survive that for the key to be there
    // afterwards.
    player.clickAt(player.reach({"slider", 6}));
    player.game().restart();
    player.play();
    player.wait(1000);
    player.take("key", "courtDoorKey");
}

TEST_P(Court, SaysWhichWayEachStripWillTurn) {
    player.visit("stage4-court-bench");
    player.click("case");
    // The phrase belongs to whatever lies under the pointer, so the pointer is moved first and
    // given 100 ms before the phrase is read.
    const auto phraseOver = [&](int slider) {
        player.moveTo(player.reach({"slider", slider}));
        player.wait(100);
        return player.game().mivra().inventory->getActionPhrase();
    };
    EXPECT_EQ(phraseOver(1), "Turn digit down");
    // Strip 1 goes all the way from 9 to 1 and has to turn back, while strip 2 stops at 8 and can
    // still go down.
    setDigits(player, {1, 8, 9, 9, 9, 9});
    EXPECT_EQ(phraseOver(1), "Turn digit up") << "At 1 it turns back.";
    EXPECT_EQ(phraseOver(2), "Turn digit down");

    player.back();
    player.click("case");
    EXPECT_EQ(phraseOver(1), "Turn digit up") << "The way is kept.";
    // Strip 2 goes from 8 to 7, which is not an end, so its way must stay down.
    player.click({"slider", 2});
    EXPECT_EQ(phraseOver(2), "Turn digit down");
}

TEST_P(Court, NamesTheOpenSuitcaseWhereverAnItemIsHeldOverIt) {
    player.take("tape", "tape");
    // The flag belongs to the bench's stage, not to the current one, which is why that stage is
    // named. Setting it opens the case without working the lock.
    player.game().stage().setFlag("suitcaseUnlocked", true, "stage4-court-bench");
    player.visit("stage4-court-bench");
    player.click("case");
    player.waitForStage("stage4-court-bench-open");

    player.select("tape");
    // A player who does not select items has to keep the icon pressed, so that the tape is in hand
    // while the pointer moves over the spots.
    if (!player.habits().selectsItems)
        player.pressAt(player.game().mivra().inventory->getIconBounds("tape")->centre());
    for (const auto& [spot, thing] : {std::pair(Point{-160, -130}, "suitcase"),
                                      {Point{160, -100}, "suitcase"},
                                      {Point{-186, 40}, "suitcase"},
                                      {Point{150, 70}, "clothes"}}) {
        player.moveTo(player.centre() + spot);
        player.wait(100);
        EXPECT_EQ(player.game().mivra().inventory->getActionPhrase(), fmt::format("Use roll of tape on {}", thing))
            << spot.x << ", " << spot.y;
    }
}

TEST_P(Court, SaysWhyTheScannerInTheRoomTakesNothing) {
    player.visit("stage4-court-youthSign");
    player.take("sign", "youthSign");
    player.back();

    player.use("youthSign", "scanner");
    EXPECT_TRUE(player.holds("youthSign"));
    // Selecting an item and clicking the scanner opens its view, so the caption is expected only
    // from the other players, who stay in the room. Both must still hold the sign.
    if (player.habits().selectsItems) {
        EXPECT_EQ(player.stageName(), "stage4-court-scanner") << "A click on the scanner still leads to its tray.";
        return;
    }
    EXPECT_EQ(player.caption(), "I'd have to get closer for that.");
    EXPECT_EQ(player.stageName(), "stage4-court");
}

TEST_P(Court, ShowsTheLockOnTheBenchAtTheDigitsItWasLeftAt) {
    const auto windows = [&] {
        std::string digits;
        // Joins the states of the six windows from left to right by number, so one comparison
        // covers the whole lock.
        for (int window = 1; window <= 6; ++window)
            digits += player.prop({"digit", window}).as<mivra::props::States>().getState();
        return digits;
    };
    player.visit("stage4-court-bench");
    EXPECT_EQ(windows(), "999999");
    player.click("case");
    setDigits(player, {1, 2, 3, 4, 5, 6});
    player.back();
    EXPECT_EQ(windows(), "123456");

    player.click("case");
    setDigits(player, {6, 9, 4, 3, 9, 2});
    player.waitForStage("stage4-court-bench-open");
    player.back();
    EXPECT_FALSE(player.sees("digit")) << "The open case shows its own.";
}

TEST_P(Court, ShowsWhatIsTakenOrOpenedFromEveryViewOfIt) {
    // Five characters cover the start and the four steps. The sign's "++---" says that it is still
    // there once the tape is gone and missing from the second step on.
    expectSeen(player,
               {{{"stage4-court", "stage4-court-table"}, "youthSign", "++---"},
                {{"stage4-court", "stage4-court-scanner"}, "tape", "+----"},
                {{"stage4-court", "stage4-court-grafitti", "stage4-court-grafitti-clue"}, "wallSmashed", "---++"},
                {{"stage4-court", "stage4-court-bench", "stage4-court-bench-postIt"}, "caseOpen", "----+"}},
               {{"with the tape taken", [&] { player.take("tape", "tape"); }},
                {"with the sign taken",
                 [&] {
                     player.visit("stage4-court-youthSign");
                     player.take("sign", "youthSign");
                 }},
                {"with the hoarding smashed",
                 [&] {
                     player.visit("stage4-court-table");
                     player.take("mallet", "gavil");
                     player.back();
                     player.visit("stage4-court-grafitti");
                     player.use("gavil");
                 }},
                {"with the case open", [&] {
                     player.visit("stage4-court-bench");
                     player.click("case");
                     setDigits(player, {6, 9, 4, 3, 9, 2});
                     player.waitForStage("stage4-court-bench-open");
                 }}});
}

TEST_P(Court, ShowsTheDoorOpenFromEveryCloseUpThatSeesIt) {
    expectSeen(player, {{{"stage4-court-bench"}, "exitOpen", "-+"}, {{"stage4-court-table"}, "exitOpen", "-+"}},
               {{"with the door unlocked", settingFlag(player, "stage4-court", "mainDoorUnlocked")}});
}

TEST_P(Court, LeavesTheBooksOnTheMagistratesBenchOutOfTheScanner) {
    // The red books lie on the bench beside the scanner's screen; the screen itself is the scanner's.
    for (const auto& [spot, phrase] :
         {std::pair(Point{-188, 7}, ""), {Point{-182, 6}, ""}, {Point{-250, -10}, "Look at scanner"}}) {
        player.moveTo(player.centre() + spot);
        player.wait(100);
        EXPECT_EQ(player.game().mivra().inventory->getActionPhrase(), phrase) << spot.x << ", " << spot.y;
    }
}

PLAY_IN_EVERY_WAY(Court);

TEST(RandomPlay, LeavesTheCourtFinishable) {
    finishAfterRandomPlay("court", playCourt);
}

} // namespace
} // namespace test
