/*
 * Plays the cell to its end and checks its locks, its hooks and what the views show of each other.
 * The way through sets the dials on the cell door, copies the doughnuts onto the chest lock, frees
 * the handcuffs with the key from the chest, cuffs the right hook and then pulls the left one
 * until the door key drops. The order is fixed, since each item opens the next place. The
 * microphone, the tape and the jar on the table are extras that do not hold up the exit. playCell
 * checks flags, items and stages as it goes, and can therefore start from a half-played cell.
 */
#include "tests/playthrough/RandomPlay.hpp"

#include "game/scripts/Script.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/inventory/Inventory.hpp"

namespace test {
namespace {

using testing::ElementsAre;

void setDials(Player& player, std::array<int, 5> emblems) {
    // Dial n has to reach entry n - 1 of the list, so {5, 1, 4, 3, 2} turns dial 1 until its flag
    // is 5 and dial 2 until it is 1. Every click moves a dial on, and the flag tells when to stop.
    for (int dial = 1; dial <= 5; ++dial)
        player.clickUntil({"symbol", dial}, [&] {
            return player.flag("stage4-cell-cellDoor", fmt::format("symbol{}", dial)) == emblems[dial - 1];
        });
}

Target segment(int ring, const char* quarter) {
    return {"segment", {{"index", ring}, {"segment", quarter}}};
}

/// Lights every quarter but those that have been bitten off the doughnuts.
void copyDoughnuts(Player& player) {
    const std::map<int, std::string> bitten{{1, "nw"}, {2, "se"}, {3, "sw se"}, {5, "nw sw"}, {8, "ne"}, {9, "sw se"}};
    for (int ring = 1; ring <= 9; ++ring)
        for (const char* quarter : {"nw", "ne", "sw", "se"}) {
            // Ring 3 maps to "sw se", so its lower quarters are bitten off and only "nw" and "ne"
            // should be lit. A ring that is not in the map is whole.
            const bool isLeft = !bitten.contains(ring) || bitten.at(ring).find(quarter) == std::string::npos;
            // The last right quarter opens the chest, and the remaining turns of the loop must not
            // touch the lock any more. The flag is checked first so that no segment is looked up
            // after that. Clicking toggles a quarter, hence only the wrong ones are clicked.
            if (!player.flag("stage4-cell-cell", "chestUnlocked") &&
                (player.prop(segment(ring, quarter)).visual().alpha == 1) != isLeft)
                player.click(segment(ring, quarter));
        }
}

/// Gives what was said at the release, before any restart could clear it.
std::string holdHook(Player& player, double milliseconds) {
    std::string caption;
    // The press, the wait and the release have to stay together, because the length of the pull is
    // what counts.
    player.inOneGo([&] {
        player.pressAt(player.reach("hook"));
        player.wait(milliseconds);
        player.release();
        caption = player.caption();
    });
    return caption;
}

void enterCell(Player& player) {
    player.click("cellFront");
    if (player.stageName() == "stage4-cell-cellDoor") {
        // Dials that happen to start out right are judged only once one has been turned.
        player.click({"symbol", 1});
        // That one click may already have completed the code, and turning the dials further would
        // then fail, as the door is gone.
        if (!player.flag("stage4-cell", "cellUnlocked"))
            setDials(player, {5, 1, 4, 3, 2});
    }
    player.waitForStage("stage4-cell-cell");
}

void fetchHandcuffKey(Player& player) {
    player.visit("stage4-cell-mugTable");
    player.visit("stage4-cell-mugTable-mug1");
    player.back(2);
    player.visit("stage4-cell-table");
    player.visit("stage4-cell-doughnuts");
    player.back(2);

    enterCell(player);
    player.click("chest");
    // A chest that is already unlocked opens without showing the lock.
    if (player.stageName() == "stage4-cell-cell-chestLock")
        copyDoughnuts(player);
    player.waitForStage("stage4-cell-cell-chest-open");
    player.takeIfThere("handcuffKey", "handcuffKey");
    // One step back leaves the open chest and the other leaves the cell.
    player.back(2);
}

void cuffHooks(Player& player) {
    player.visit("stage4-cell-window");
    if (player.holds("handcuffKey")) {
        player.use("handcuffKey");
        // The screwdriver's picture pops up in front of the handcuffs.
        player.wait(3500);
    }
    player.takeIfThere("handcuffsOpen", "handcuffs");
    player.back();

    // The screwdriver comes free along with the handcuffs and is used up on the right box. If it
    // is no longer held, the box is taken to be open, and its open view is visited instead.
    if (player.holds("screwdriver")) {
        player.visit("stage4-cell-rightBox-locked");
        player.use("screwdriver");
    } else {
        player.visit("stage4-cell-rightBox");
    }
    if (player.holds("handcuffs"))
        player.use("handcuffs");
    player.back();
}

} // namespace

void playCell(Player& player) {
    if (!player.flag("stage4-cell", "mainDoorUnlocked")) {
        fetchHandcuffKey(player);
        cuffHooks(player);
        player.visit("stage4-cell-leftBox");
        // The left hook gives up the key only while the handcuffs hold the right one, so this has
        // to follow cuffHooks.
        holdHook(player, 900);
        player.takeIfThere("key", "cellDoorKey");
        player.back();
    }

    player.visit("stage4-cell-table");
    // Either kind of microphone may have been brought in from elsewhere, or neither.
    for (const char* item : {"microphone", "tapedMicrophone"})
        if (player.holds(item))
            player.use(item);
    // The tape belongs on the button of the microphone, so it has to wait until one stands on the
    // table.
    if (player.holds("tape") && player.sees("microphone"))
        player.use("tape");
    // A click on an open jar would shut it again.
    if (!player.sees("cookieLidOpen"))
        player.click("cookieJar");
    player.back();
    leaveLocation(player, "cell");
}

namespace {

struct Cell : LocationTest {
    Cell() : LocationTest("cell") {}
};

TEST_P(Cell, IsFinishedWithNothingBroughtIn) {
    playCell(player);
    EXPECT_THAT(player.items(), testing::IsEmpty());
}

TEST_P(Cell, OneQuarterTooManyKeepsTheChestShut) {
    enterCell(player);
    player.click("chest");
    // Ring 9 has lost its "se" quarter, so lighting it is wrong. Leaving the lock and coming back
    // must not clear it.
    player.click(segment(9, "se"));
    player.back();
    player.click("chest");
    ASSERT_EQ(player.prop(segment(9, "se")).visual().alpha, 1);

    // The stray quarter is the last to be put right.
    copyDoughnuts(player);
    player.waitForStage("stage4-cell-cell-chest-open");
    // The saved sequence counts from 0, so ring 9 is entry 8.
    EXPECT_EQ(player.flag("stage4-cell-cell-chestLock", "currentSequence").at(8)["se"], false);
}

TEST_P(Cell, TheKeyNeedsTheHandcuffsAndALongPull) {
    player.visit("stage4-cell-leftBox");
    // The pull is long enough, but nothing holds the right hook yet, so neither the key nor the
    // light may show.
    holdHook(player, 900);
    EXPECT_FALSE(player.sees("key"));
    EXPECT_FALSE(player.sees("topLight"));
    player.back();

    player.visit("stage4-cell-window");
    // The open handcuffs may be in the scene already, but no point of them can be clicked before
    // the key is used.
    EXPECT_FALSE(findReachablePoint(player.game().context(), player.prop("handcuffsOpen")));
    player.back();
    player.game().mivra().inventory->pickupItem("handcuffKey", true);
    cuffHooks(player);

    player.visit("stage4-cell-leftBox");
    holdHook(player, 100);
    // Time that passes after the release must not count as pulling. A hold of 100 ms is too short
    // and one of 400 ms is enough.
    player.wait(900);
    EXPECT_FALSE(player.sees("key"));
    holdHook(player, 400);
    player.take("key", "cellDoorKey");
}

TEST_P(Cell, SaysThatAHookWantsHoldingOnceItIsOnlyClicked) {
    constexpr std::string_view remark = "It springs back unless I keep hold of it.";
    player.visit("stage4-cell-leftBox");
    player.moveTo(player.reach("hook"));
    player.wait(100);
    EXPECT_EQ(player.game().mivra().inventory->getActionPhrase(), "Pull and hold hook");
    // A long pull shows that the player has understood, so the remark must stay away. Only the
    // short click that follows brings it.
    EXPECT_EQ(holdHook(player, 900), "");
    EXPECT_EQ(holdHook(player, 100), remark);
    player.back();

    player.visit("stage4-cell-rightBox-locked");
    player.game().mivra().inventory->pickupItem("screwdriver", true);
    player.use("screwdriver");
    EXPECT_EQ(holdHook(player, 100), remark);
}

TEST_P(Cell, TheTapeWaitsForTheMicrophoneAndTheJarCanBeShutAgain) {
    for (const char* item : {"tape", "microphone"})
        player.game().mivra().inventory->pickupItem(item, true);
    player.visit("stage4-cell-table");
    // With no microphone on the table, the tape must be refused and stay in hand.
    player.use("tape", "mat");
    player.use("microphone");
    EXPECT_THAT(player.items(), ElementsAre("tape"));
    player.use("tape");
    EXPECT_TRUE(player.sees("buttonTaped"));

    player.click("cookieJar");
    player.waitUntil([&] { return player.caption().find("cookie jar is open") != std::string::npos; }, "the warning");
    player.click("cookieJar");
    // Waits long enough to show that neither the warning nor the lit lid comes back once the jar
    // is shut.
    player.wait(5200);
    EXPECT_EQ(player.caption(), "");
    EXPECT_FALSE(player.sees("cookieLidOpenLit"));
}

TEST_P(Cell, ShowsFromEveryViewWhatHasBeenFreedReleasedOrSetDown) {
    constexpr std::string_view table = "stage4-cell-table", doughnuts = "stage4-cell-doughnuts";
    const auto atTable = [&](const std::function<void()>& step) {
        // `step` is captured by copy because the parameter is gone by the time the returned
        // function runs. The player outlives both and is held by reference.
        return [&, step] {
            player.visit(table);
            step();
        };
    };
    // Seven marks cover the start and the six steps. `key` with "--+----" is seen once it has been
    // released and is gone again after the next step, which takes it.
    expectSeen(player,
               {{{"stage4-cell"}, "key", "--+----"},
                {{"stage4-cell", "stage4-cell-mugTable"}, "screwdriver", "+------"},
                {{"stage4-cell", table, doughnuts}, "cookieLidOpen", "----+++"},
                {{"stage4-cell", table, doughnuts}, "microphone", "-----++"},
                {{"stage4-cell", table, doughnuts}, "buttonTaped", "------+"}},
               {{"with the screwdriver freed",
                 [&] {
                     fetchHandcuffKey(player);
                     player.visit("stage4-cell-window");
                     player.use("handcuffKey");
                     player.wait(3500);
                 }},
                {"with the key released",
                 [&] {
                     // The handcuff key was spent in the step before, so this goes straight to
                     // taking the handcuffs and opening the right box.
                     cuffHooks(player);
                     player.visit("stage4-cell-leftBox");
                     holdHook(player, 900);
                 }},
                {"with the key taken",
                 [&] {
                     player.visit("stage4-cell-leftBox");
                     player.take("key", "cellDoorKey");
                 }},
                {"with the jar open", atTable([&] { player.click("cookieJar"); })},
                {"with the microphone on the desk", atTable([&] {
                     player.game().mivra().inventory->pickupItem("microphone", true);
                     player.use("microphone");
                 })},
                {"with its button taped", atTable([&] {
                     player.game().mivra().inventory->pickupItem("tape", true);
                     player.use("tape");
                 })}});
}

TEST_P(Cell, ShowsTheChestTheBoxAndTheDoorOpenFromEveryViewThatSeesThem) {
    constexpr std::string_view cell = "stage4-cell-cell";
    // The leading dots skip the states in which a view or its picture is not yet to be checked.
    // `chestKey` with ".-+-" is absent with only the cell unlocked, seen once the chest is
    // unlocked, and gone after the key is taken.
    expectSeen(player,
               {{{"stage4-cell"}, "chestOpen", ".-+"},
                {{cell}, "chestOpen", ".-+"},
                {{cell}, "chestKey", ".-+-"},
                {{"stage4-cell-window"}, "boxUncovered", "...-+"},
                {{"stage4-cell-window"}, "handcuffsPlaced", "....-+"},
                {{"stage4-cell-leftBox"}, "exitOpen", ".....-+"},
                {{"stage4-cell-rightBox"}, "exitOpen", ".....-+"},
                {{"stage4-cell-rightBox-locked"}, "exitOpen", ".....-+"},
                {{"stage4-cell-doughnuts"}, "exitOpen", ".....-+"}},
               {{"with the cell unlocked", settingFlag(player, "stage4-cell", "cellUnlocked")},
                {"with the chest unlocked", settingFlag(player, std::string(cell), "chestUnlocked")},
                {"with the key taken",
                 [&] {
                     player.game().mivra().inventory->pickupItem("handcuffKey", true);
                     // The key went into the inventory without a click on the chest, so the stage
                     // is entered again to be drawn without it.
                     player.game().enter(player.stageName());
                 }},
                {"with the right box open", settingFlag(player, "stage4-cell-rightBox", "rightBoxOpen")},
                {"with the handcuffs on it", settingFlag(player, "stage4-cell-rightBox", "handcuffsPlaced")},
                {"with the door unlocked", settingFlag(player, "stage4-cell", "mainDoorUnlocked")}});
}

TEST_P(Cell, TheOpenChestShowsItsLockAsItWasLeft) {
    enterCell(player);
    player.click("chest");
    copyDoughnuts(player);
    player.waitForStage("stage4-cell-cell-chest-open");
    const platform::Value left = player.flag("stage4-cell-cell-chestLock", "currentSequence");
    int lit = 0;
    for (int ring = 1; ring <= 9; ++ring)
        for (const char* quarter : {"nw", "ne", "sw", "se"}) {
            // Rings count from 1 and the saved sequence from 0. The lock seen in the open chest
            // must agree with that sequence quarter by quarter.
            const bool isLit = bool(left.at(ring - 1)[quarter]);
            lit += isLit;
            EXPECT_EQ(player.prop(segment(ring, quarter)).visual().alpha, isLit ? 1 : game::unlit) << ring << quarter;
        }
    // Nine rings have 36 quarters, and the bites take 1 + 1 + 2 + 2 + 1 + 2 = 9 of them. The count
    // also guards against a sequence that was wiped on opening, which would still match a lock
    // that is dark all over.
    EXPECT_EQ(lit, 27);
}

PLAY_IN_EVERY_WAY(Cell);

TEST(RandomPlay, LeavesTheCellFinishable) {
    // Random play can stop at any point of the chain, which is why the steps of playCell check
    // what has been done before they act.
    finishAfterRandomPlay("cell", playCell);
}

} // namespace
} // namespace test
