/*
 * Plays the cinema through to its exit and then checks its puzzles one at a time. The walkthrough,
 * playCinema, looks at flags, held items and visible things before the steps that may already be
 * done, so the same function serves a fresh game and one left in disorder by random play. Its
 * helpers turn a goal, such as a word on the lock or a number on a keypad, into clicks repeated
 * until the screen shows it. The later tests give wrong answers, come back to finished puzzles and
 * compare what several views show as flags are set one by one.
 */
#include "mivra/audio/Audio.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/props/Label.hpp"
#include "platform/display/Shapes.hpp"
#include "tests/playthrough/RandomPlay.hpp"

namespace test {
namespace {

std::string textOf(Player& player, const Target& label) {
    return player.prop(label).as<mivra::props::Label>().getText();
}

Target key(const char* command) {
    return with("button", "command", command);
}

void spell(Player& player, std::string_view word) {
    player.inOneGo([&] {
        // The lock may have been left at another place, so the marker is first brought back to
        // place 1, where the loop below begins.
        player.clickUntil(key("left"), [&] { return player.sees({"arrow", 1}); });
        for (int place = 1; place <= int(word.size()); ++place) {
            // Places count from 1 and the string from 0: for "openme", place 2 is compared with
            // substr(1, 1), "p". The limit of 26 turns ends the loop for a letter that never comes
            // up.
            for (int turn = 0; turn < 26 && textOf(player, {"screen", place}) != word.substr(place - 1, 1); ++turn)
                player.click(key("up"));
            player.click(key("right"));
        }
    });
}

void switchOnTelevisions(Player& player) {
    player.visit("stage2-cinema-filmPoster");
    player.back();
    player.visit("stage2-cinema-floorHatch");
    player.visit("stage2-cinema-floorHatch-keypad");
    // A visible hatch means that the word was entered before, so the lock is left alone.
    if (!player.sees("hatch"))
        spell(player, "openme");
    player.takeIfThere("remote", "tvRemote");
    player.back();
    player.visit("stage2-cinema-floorHatch-ringBox");
    player.back(2);

    // Offered to the televisions from across the foyer, the remote takes the player up to them.
    if (player.holds("tvRemote")) {
        player.use("tvRemote", "tvs");
        EXPECT_EQ(player.stageName(), "stage2-cinema-tvs");
        player.use("tvRemote");
    } else {
        player.visit("stage2-cinema-tvs");
    }
    player.back();
}

// Only the down button is pressed, so the numbers have to come round: a later test takes room 1
// from 4 to 3 and then to 4 again this way. The player is left at the keypad, where the caller can
// look for a key before stepping back.
void dial(Player& player, int room, int number) {
    player.visit(fmt::format("stage2-cinema-keypads-room{}", room));
    player.clickUntil(with("button", "direction", "down"),
                      [&] { return textOf(player, "screen") == std::to_string(number); });
}

} // namespace

void playCinema(Player& player) {
    if (!player.flag("stage2-cinema", "mainDoorUnlocked"))
        switchOnTelevisions(player);
    // The key turns up at whichever keypad completes the set, which need not be room 5 when some
    // were right already. It is therefore looked for after every number.
    for (const auto& [room, number] : {std::pair{1, 4}, {3, 5}, {4, 2}, {5, 3}}) {
        dial(player, room, number);
        player.takeIfThere("key", "cinemaDoorKey");
        player.back();
    }

    player.visit("stage2-cinema-gumMachine");
    if (player.holds("coins")) {
        player.use("coins");
        // The gum needs time to come out; without the wait, takeIfThere could find nothing and the
        // walkthrough would go on without it.
        player.wait(1500);
    }
    player.takeIfThere("gum", "bubbleGum");
    player.back();

    player.visit("stage2-cinema-bucket");
    player.inOneGo([&] {
        player.click("book");
        player.wait(500);
        player.click("blocker");
    });
    if (player.holds("bubbleGum"))
        player.use("bubbleGum");
    // Gum on the bucket may come from the line above or from before this walkthrough began; either
    // way the bucket is ready to be taken.
    if (player.sees("gum"))
        player.take("bucket", "fixedPopcornBucket");
    player.back();
    leaveLocation(player, "cinema");
}

namespace {

struct Cinema : LocationTest {
    Cinema() : LocationTest("cinema") {}

    mivra::Core& core() { return player.game().mivra(); }
};

TEST_P(Cinema, IsFinishedWithNothingBroughtIn) {
    playCinema(player);
    EXPECT_THAT(player.items(), testing::IsEmpty());
    EXPECT_FALSE(core().audio->isPlaying("tv"));
}

TEST_P(Cinema, StaysShutForWrongAnswersAndHandsOverAKeyLeftBehind) {
    player.visit("stage2-cinema-floorHatch");
    player.visit("stage2-cinema-floorHatch-keypad");
    player.click(key("left"));
    player.click(key("down"));
    // One press of left and one of down on the untouched lock must land on place 6 and show "z".
    EXPECT_EQ(textOf(player, {"screen", 6}), "z");
    EXPECT_FALSE(player.sees("hatch"));
    player.back(2);

    // Room 1 is first set to its right number, 4, and then spoiled with 3. The set ends as 4 wrong
    // to 3, with rooms 3, 4 and 5 right, so no hatch may open at any step.
    for (const auto& [room, number] : {std::pair{1, 4}, {3, 5}, {1, 3}, {4, 2}, {5, 3}}) {
        dial(player, room, number);
        EXPECT_FALSE(player.sees("hatch"));
        player.back();
    }
    dial(player, 1, 4);
    EXPECT_TRUE(player.sees("key"));
    player.back();
    // The key was seen but never taken; stepping back from the keypad is what put it among the
    // items.
    EXPECT_THAT(player.items(), testing::ElementsAre("cinemaDoorKey"));
}

TEST_P(Cinema, GivesTheMendedBucketOnce) {
    core().inventory->pickupItem("coins", true);
    player.visit("stage2-cinema-gumMachine");
    player.use("coins");
    player.take("gum", "bubbleGum");
    player.back();
    player.visit("stage2-cinema-bucket");
    player.click("bucket");
    player.use("bubbleGum");
    player.take("bucket", "fixedPopcornBucket");
    player.back();
    player.visit("stage2-cinema-bucket");
    EXPECT_FALSE(player.sees("bucket") || player.sees("bucketImage"));
}

TEST_P(Cinema, ShowsTheHatchesAndTheGumMachineAsTheyAreFromEveryView) {
    constexpr std::string_view room = "stage2-cinema", poster = "stage2-cinema-filmPoster";
    constexpr std::string_view bucket = "stage2-cinema-bucket", gumMachine = "stage2-cinema-gumMachine";
    const auto solvedAt = [&](int door) {
        return settingFlag(player, std::string(room), fmt::format("keypadsSolvedViaDoor{}", door));
    };
    // A pattern has one character for the start and one after each step: plus for seen, minus for
    // not seen, and a dot where nothing is claimed. For the remote, "-+-" means hidden at first,
    // seen once the floor hatch is open, and gone again with the televisions on.
    expectSeen(player,
               {{{room}, "remote", "-+-"},
                {{room}, "turned", "..-+"},
                {{room}, "gum", "..-+-"},
                {{poster}, "turned", "..-+"},
                {{bucket}, {"keypadHatch", 1}, "....-+"},
                {{gumMachine}, {"keypadHatch", 3}, ".....-+"},
                {{poster}, {"keypadHatch", 3}, ".....-+"},
                {{gumMachine}, {"keypadHatch", 5}, "......-+"},
                {{bucket}, "exitOpen", ".......-+"},
                {{gumMachine}, "exitOpen", ".......-+"},
                {{poster}, "exitOpen", ".......-+"},
                {{"stage2-cinema-floorHatch"}, "exitOpen", ".......-+"}},
               {{"with the floor hatch open", settingFlag(player, "stage2-cinema-floorHatch-keypad", "hatchOpen")},
                {"with the televisions on", settingFlag(player, "stage2-cinema-tvs", "tvsEnabled")},
                {"with the coins in", settingFlag(player, std::string(gumMachine), "coinsInserted")},
                {"with the gum in the bucket", settingFlag(player, std::string(bucket), "gumPlaced")},
                {"with the first keypad solved", solvedAt(1)},
                {"with the third keypad solved", solvedAt(3)},
                {"with the fifth keypad solved", solvedAt(5)},
                {"with the door unlocked", settingFlag(player, std::string(room), "mainDoorUnlocked")}});
}

// The airport's doorway sees nothing that its puzzles change, so it has one picture, whether it was left or not.
TEST_P(Cinema, ShowsTheNextMemoryThroughItsWayOutAsItWasLeft) {
    const auto doorway = [&] {
        // The picture is identified by the file name in the shape's fill, so a doorway filled with
        // anything but a path fails here.
        return std::get<platform::Path>(player.prop("nextStage").visual().asShape()->fill()).name;
    };
    EXPECT_EQ(doorway(), "game/images/roomPortal/airport.png");
    setFlag(player, "stage2-airport", "mainDoorUnlocked");
    player.game().enter("stage2-cinema");
    EXPECT_EQ(doorway(), "game/images/roomPortal/airport.png");
}

PLAY_IN_EVERY_WAY(Cinema);

TEST(RandomPlay, LeavesTheCinemaFinishable) {
    finishAfterRandomPlay("cinema", playCinema);
}

} // namespace
} // namespace test
