/*
 * Plays the arcade from start to finish and checks what it refuses, keeps and shows. The way
 * through runs from the note in the till to the coins of the change machine, then to a pattern
 * watched on the left machines and copied on the right ones, whose hatch holds the door key.
 * playArcade is also run after random play, so its helpers look at the stage, the flags and the
 * items before they act. fetchCoins and winKey both begin and end in the main view, which lets one
 * follow the other.
 */
#include "tests/playthrough/RandomPlay.hpp"

#include <set>

namespace test {
namespace {

constexpr std::string_view keypad = "stage2-arcade-till";
constexpr std::string_view openTill = "stage2-arcade-till-open-open";
constexpr std::string_view pendrow = "stage2-arcade-machinesRight";

void pressKeys(Player& player, std::initializer_list<const char*> keys) {
    player.inOneGo([&] {
        for (const char* key : keys)
            player.click(with("button", "value", key));
    });
}

void fetchCoins(Player& player) {
    player.click("till");
    // A till that is already open leads past the keypad. On the keypad, cancel comes first because
    // earlier play may have left digits standing.
    if (player.stageName() == keypad)
        pressKeys(player, {"cancel", "7", "7", "1", "6"});
    player.waitForStage(openTill);
    player.takeIfThere("note", "5Note");
    player.back();

    player.visit("stage2-arcade-changeMachine");
    // Earlier play may have changed the note already, and then only the coins are left to take, if
    // they are still there.
    if (player.holds("5Note")) {
        player.use("5Note");
        player.wait(1000);
    }
    player.takeIfThere("coins", "coins");
    player.back();
}

/// Watches one round of the machines on the left, and numbers the squares that they light.
std::vector<int> watchDemo(Player& player) {
    const auto isDark = [&] { return !player.sees("screen"); };
    std::vector<int> lit;
    player.inOneGo([&] {
        player.visit("stage2-arcade-machinesLeft");
        // Each of the five flashes shows one row of four. In the third flash `row` is 2, so
        // screens 1 and 3 become squares 9 and 11.
        for (int row = 0; row < 5; ++row) {
            player.waitUntil([&] { return !isDark(); }, "a flash");
            for (int screen = 1; screen <= 4; ++screen)
                if (player.sees({"screen", screen}))
                    lit.push_back(row * 4 + screen);
            // Without this wait the next turn would find the same flash still lit and count it as
            // another row.
            player.waitUntil(isDark, "the dark");
        }
    });
    player.back();
    return lit;
}

void lightSquares(Player& player, const std::vector<int>& lit) {
    // Only squares that differ from the pattern are clicked, so one left lit by earlier play is
    // put out and a right one stays lit. Completing the pattern leaves the stage, so the loop has
    // to check for that before it looks up the next square.
    for (int square = 1; square <= 20 && player.stageName() == pendrow; ++square)
        if ((player.prop({"square", square}).visual().alpha == 1) != (std::ranges::count(lit, square) > 0))
            player.click({"square", square});
}

void winKey(Player& player) {
    const std::vector<int> pattern = watchDemo(player);
    player.click("machinesRight");
    if (player.stageName() == pendrow && !player.flag(pendrow, "coinInserted"))
        player.use("coins");
    lightSquares(player, pattern);
    player.waitForStage("stage2-arcade-machinesRight-hatch");
    player.takeIfThere("key", "arcadeDoorKey");
    player.back();
}

} // namespace

void playArcade(Player& player) {
    player.inOneGo([&] {
        player.click("book");
        player.wait(500);
        player.click("blocker");
    });
    player.visit("stage2-arcade-greenSign");
    player.back();
    fetchCoins(player);
    if (!player.flag("stage2-arcade", "mainDoorUnlocked"))
        winKey(player);
    leaveLocation(player, "arcade");
}

namespace {

struct Arcade : LocationTest {
    Arcade() : LocationTest("arcade") {}
};

TEST_P(Arcade, IsFinishedWithNothingBroughtIn) {
    playArcade(player);
    // The note and the door key are used up on the way, but the coins stay in hand after use.
    EXPECT_THAT(player.items(), testing::ElementsAre("coins"));
}

TEST_P(Arcade, RefusesWhatIsWrongAndKeepsTheCoins) {
    player.click("machinesRight");
    EXPECT_FALSE(player.sees("square"));
    player.back();

    player.click("till");
    pressKeys(player, {"9", "0", "2"});
    // The cancel drops the 902, and the new entry is one digit off the 7716 that fetchCoins types.
    pressKeys(player, {"cancel", "7", "7", "1", "5"});
    EXPECT_EQ(player.stageName(), keypad);
    EXPECT_FALSE(player.sees("digit"));
    pressKeys(player, {"erase", "9", "cancel", "7", "0", "1", "erase", "2", "2"});
    EXPECT_EQ(player.stageName(), openTill);
    player.back();

    fetchCoins(player);
    const std::vector<int> pattern = watchDemo(player);
    // By rows of four this is 1 4, 6 8, 9 11, then the whole of 13 to 16, then 18 19.
    EXPECT_THAT(pattern, testing::ElementsAre(1, 4, 6, 8, 9, 11, 13, 14, 15, 16, 18, 19));
    player.click("machinesRight");
    player.use("coins");
    player.use("coins");
    // Square 2 is not in the pattern, so the stage must stay even when all the right squares are
    // lit.
    player.click({"square", 2});
    for (const int square : pattern)
        player.click({"square", square});
    EXPECT_EQ(player.stageName(), pendrow);
    EXPECT_TRUE(player.holds("coins"));
}

TEST_P(Arcade, ShowsTheTrayPendrowAndTheDoorAsTheyAreFromEveryView) {
    constexpr std::string_view changeMachine = "stage2-arcade-changeMachine", left = "stage2-arcade-machinesLeft";
    // The first mark stands for the state before any step, and each later mark for the state after
    // the next step. A dot claims nothing. So ".-+" for `pendrowWon` means absent once the coins
    // are released and seen once pendrow is unlocked.
    expectSeen(player,
               {{{pendrow}, "coins", "-+"},
                {{changeMachine}, "pendrowWon", ".-+"},
                {{changeMachine}, "hatchOpen", ".-+"},
                {{keypad}, "hatchOpen", ".-+"},
                {{keypad}, "hatchKey", ".-+"},
                {{openTill}, "hatchOpen", ".-+"},
                {{left}, "hatchOpen", ".-+"},
                {{changeMachine}, "doorClosed", "..+-"},
                {{"stage2-arcade-greenSign"}, "exitOpen", "..-+"},
                {{left}, "exitOpen", "..-+"}},
               {{"with the coins released", settingFlag(player, std::string(changeMachine), "coinsReleased")},
                {"with pendrow unlocked", settingFlag(player, "stage2-arcade-machinesRight", "pendrowUnlocked")},
                {"with the door unlocked", settingFlag(player, "stage2-arcade", "mainDoorUnlocked")}});
}

TEST_P(Arcade, StuttersTheNeonInEveryViewOfIt) {
    const auto expectStutter = [&](const char* neon) {
        std::set<bool> seen;
        // Looks every 100 ms for at most 10 seconds, and stops as soon as the sign has been seen
        // both on and off.
        for (int beat = 0; beat < 100 && seen.size() < 2; ++beat) {
            seen.insert(player.sees(neon));
            player.wait(100);
        }
        EXPECT_EQ(seen.size(), 2u) << player.stageName();
    };
    expectStutter("signOff");
    for (const char* view : {"stage2-arcade-greenSign", "stage2-arcade-machinesLeft"}) {
        player.visit(view);
        expectStutter("signDark");
        player.back();
    }
}

PLAY_IN_EVERY_WAY(Arcade);

TEST(RandomPlay, LeavesTheArcadeFinishable) {
    finishAfterRandomPlay("arcade", playArcade);
}

} // namespace
} // namespace test
