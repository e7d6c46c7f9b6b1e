/*
 * Plays the hotel to its way out and checks its puzzles one by one. playHotel chains the helpers:
 * lift panel, luggage cart, the trolley's safe, then the crate and the lift doors. The helpers
 * look at what is already open or held before they act, so the same route also finishes a half
 * played game, which the random play test needs. Each helper starts in the hotel's main view and
 * has to return there, because the next one clicks props of that view.
 */
#include "mivra/core/Core.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/props/Label.hpp"
#include "tests/playthrough/RandomPlay.hpp"

namespace test {
namespace {

constexpr std::string_view lift = "stage4-hotel-lift";
constexpr std::string_view routeLock = "stage4-hotel-luggageCart-puzzle";
constexpr double slideTime = 550;
constexpr double alarmTime = 1800;

void pressArrows(Player& player, std::initializer_list<const char*> positions) {
    player.inOneGo([&] {
        for (const char* position : positions)
            player.click(with("button", "position", position));
    });
}

// In the lists that readNote passes, each number differs from the one before by 1 or 5, as in 3,
// 8, 9, 10, 5, 4. The wait lets a slide end; the route lock test shows that a press made too early
// leaves its light unlit.
void walk(Player& player, std::initializer_list<int> lights) {
    for (const int light : lights) {
        player.click({"yellowLight", light});
        player.wait(slideTime);
    }
}

void pressDigits(Player& player, std::string_view digits) {
    for (const char digit : digits)
        player.click({"button", digit - '0'});
}

// Works on a half finished panel too: the key is taken only if it still lies there and used only
// if held. Either way screenAnim has to show at the end.
void callLift(Player& player) {
    player.visit("stage4-hotel-smokeDetector");
    player.waitUntil([&] { return player.sees("topLight"); }, "a blink");
    player.back();

    player.visit(lift);
    player.visit("stage4-hotel-lift-buttons");
    pressArrows(player, {"bottom", "top", "bottom", "bottom", "top"});
    player.takeIfThere("key", "liftKey");
    player.back();
    player.visit("stage4-hotel-lift-key");
    if (player.holds("liftKey"))
        player.use("liftKey");
    player.back();
    EXPECT_TRUE(player.sees("screenAnim"));
    player.visit("stage4-hotel-evacuationSign");
    player.back(2);
}

void readNote(Player& player) {
    player.click("luggageCart");
    // The click leads to the closed cart or, once the box is unlocked, to the open one, where no
    // route is left to walk.
    if (player.stageName() == "stage4-hotel-luggageCart") {
        player.click("box");
        player.inOneGo([&] {
            walk(player, {3, 8, 9, 10, 5, 4});
            player.wait(alarmTime);
            walk(player, {5, 10, 9, 14, 13, 8, 7});
            player.waitForStage("stage4-hotel-luggageCart-open");
        });
    }
    player.visit("stage4-hotel-luggageCart-open-note");
    player.back(2);
}

void openSafe(Player& player) {
    player.visit("stage4-hotel-trolley");
    player.inOneGo([&] {
        player.click("book");
        player.wait(500);
        player.click("blocker");
    });
    // An open safe needs no code. The right code closes the keypad by itself, so both branches go
    // on in the trolley's view, where the key lies.
    if (!player.sees("open")) {
        player.visit("stage4-hotel-trolley-keypad");
        player.inOneGo([&] {
            pressDigits(player, "5354412541");
            player.waitForStage("stage4-hotel-trolley");
        });
    }
    player.takeIfThere("key", "hotelDoorKey");
    player.back();
}

void fetchMicrophone(Player& player) {
    if (player.holds("crowbar"))
        player.use("crowbar", "crate");
    // The hotel can be finished without the microphone, so a crate that is still closed ends this
    // quietly instead of failing.
    if (!player.sees("crate") || player.sees("crateClosed"))
        return;
    player.click("crate");
    player.takeIfThere("microphone", "microphone");
    player.back();
}

} // namespace

// Once the flag is set, the work of the first three helpers is no longer needed. A failed
// ASSERT_THAT returns from this function alone, so the caller still runs on.
void playHotel(Player& player) {
    if (!player.flag("stage4-hotel", "mainDoorUnlocked")) {
        callLift(player);
        readNote(player);
        openSafe(player);
    }
    fetchMicrophone(player);

    player.visit(lift);
    if (player.holds("hotelDoorKey"))
        player.use("hotelDoorKey", "doors");
    player.click("door");
    ASSERT_THAT(player.stageName(), testing::Not(testing::StartsWith("stage4-hotel")));
}

namespace {

struct Hotel : LocationTest {
    Hotel() : LocationTest("hotel") {}

    // Number 6 is not asked for. The list rises by number whatever the order of the presses, as
    // the ElementsAre checks expect, and a light that is still fading, with alpha below 1, does
    // not count.
    std::vector<int> litLights() {
        std::vector<int> lit;
        for (int light = 1; light <= 15; ++light)
            if (light != 6 && player.prop({"yellowLight", light}).visual().alpha == 1)
                lit.push_back(light);
        return lit;
    }
};

TEST_P(Hotel, IsFinishedWithNothingBroughtIn) {
    player.click("crate");
    EXPECT_EQ(player.stageName(), "stage4-hotel");
    playHotel(player);
    EXPECT_THAT(player.items(), testing::IsEmpty());
}

TEST_P(Hotel, OnlyTheLatestPressesCountAndEachKeyFitsFromFurtherOff) {
    player.visit(lift);
    player.visit("stage4-hotel-lift-buttons");
    player.inOneGo([&] {
        // With the press that follows, the last five are bottom, top, bottom, bottom, top, the
        // code that callLift enters. So the lock has to drop the oldest press, not start anew
        // after five.
        pressArrows(player, {"top", "bottom", "top", "bottom", "bottom"});
        EXPECT_FALSE(player.flag(lift, "hatchUnlocked"));
        pressArrows(player, {"top"});
    });
    player.take("key", "liftKey");
    player.back();
    player.use("liftKey", "lock");
    player.click("doors");
    EXPECT_EQ(player.stageName(), lift);
    player.back();

    player.visit("stage4-hotel-trolley");
    player.visit("stage4-hotel-trolley-keypad");
    player.inOneGo([&] {
        // Eleven digits go in and the screen keeps the last ten, 0535441254. The next 1 pushes out
        // the 0 and leaves 5354412541, the code that openSafe types.
        pressDigits(player, "90535441254");
        player.wait(100);
        EXPECT_EQ(player.prop("screen").as<mivra::props::Label>().getText(), "0535441254");
        pressDigits(player, "1");
    });
    player.take("key", "hotelDoorKey");
    player.back();
    player.use("hotelDoorKey", "lift");
    player.visit(lift);
    EXPECT_TRUE(player.sees("door"));
}

TEST_P(Hotel, TheRouteLockLightsOnlyThePathAndStartsAgainWhereItFailed) {
    player.click("luggageCart");
    player.click("box");
    // The points are found beforehand, so that the two clicks below follow each other directly.
    // Only 9 ends up lit: the 7 comes without a slide's wait, and the 5 is out again.
    const Point neighbour = player.reach({"yellowLight", 9});
    const Point another = player.reach({"yellowLight", 7});
    player.inOneGo([&] {
        walk(player, {5});
        player.clickAt(neighbour);
        player.clickAt(another);
        player.wait(slideTime);
        EXPECT_THAT(litLights(), testing::ElementsAre(9));

        walk(player, {10, 15, 14, 13, 12, 7});
        player.wait(alarmTime);
        EXPECT_FALSE(player.flag(routeLock, "boxUnlocked"));
        walk(player, {3, 2});
        // This also says that nothing of the failed path is still lit.
        EXPECT_THAT(litLights(), testing::ElementsAre(2));
    });
}

TEST_P(Hotel, TheMicrophoneIsTapedWhereItLies) {
    for (const char* item : {"crowbar", "tape"})
        player.game().mivra().inventory->pickupItem(item, true);
    player.use("crowbar", "crate");
    player.click("crate");
    player.use("tape", "microphone");
    player.back();
    EXPECT_FALSE(player.sees("crateMicrophone"));
    player.click("crate");
    EXPECT_FALSE(player.sees("microphone"));
    // The exact list also shows that crowbar and tape are used up.
    EXPECT_THAT(player.items(), testing::ElementsAre("tapedMicrophone"));
}

TEST_P(Hotel, TheMicrophoneIsTapedInTheSatchelToo) {
    for (const char* item : {"crowbar", "tape", "gavil"})
        player.game().mivra().inventory->pickupItem(item, true);
    player.use("crowbar", "crate");
    player.click("crate");
    player.take("microphone", "microphone");

    player.inOneGo([&] {
        player.combine("gavil", "tape");
        EXPECT_EQ(player.caption(), "Those two don't go together.");
    });
    EXPECT_TRUE(player.holds("gavil") && player.holds("tape"));

    player.inOneGo([&] {
        player.combine("tape", "microphone");
        EXPECT_EQ(player.caption(), "I taped the button of the microphone down.");
    });
    EXPECT_THAT(player.items(), testing::UnorderedElementsAre("gavil", "tapedMicrophone"));
}

TEST_P(Hotel, ShowsFromEveryViewWhatHasBeenOpened) {
    constexpr std::string_view trolley = "stage4-hotel-trolley", keypad = "stage4-hotel-trolley-keypad";
    // Each row gives the stages to go through, the prop to look for and one mark per moment: the
    // first before any step, then one after each step below. Four steps make five marks, so
    // "---+-" has safeKey showing once the safe is open and gone when the key is taken.
    expectSeen(player,
               {{{"stage4-hotel"}, "safeKey", "---+-"},
                {{"stage4-hotel", lift}, "boxOpen", "--+++"},
                {{"stage4-hotel", lift, "stage4-hotel-lift-key"}, "hatchOpen", "-++++"},
                {{"stage4-hotel", trolley, keypad}, "hatchOpen", "-++++"},
                {{"stage4-hotel", trolley, keypad}, "open", "---++"},
                {{"stage4-hotel", trolley, keypad}, "key", "---+-"}},
               {{"with the call panel's hatch open",
                 [&] {
                     player.visit(lift);
                     player.visit("stage4-hotel-lift-buttons");
                     pressArrows(player, {"bottom", "top", "bottom", "bottom", "top"});
                 }},
                {"with the box open", [&] { readNote(player); }},
                {"with the safe open",
                 [&] {
                     for (const std::string_view stage : {trolley, keypad})
                         player.visit(stage);
                     player.inOneGo([&] {
                         pressDigits(player, "5354412541");
                         player.waitForStage("stage4-hotel-trolley");
                     });
                 }},
                {"with the key taken", [&] {
                     player.visit("stage4-hotel-trolley");
                     player.take("key", "hotelDoorKey");
                 }}});
}

TEST_P(Hotel, ShowsTheMicrophoneInTheOpenCrateUntilItIsTaken) {
    expectSeen(player, {{{"stage4-hotel"}, "crateMicrophone", "-+-"}},
               {{"with the crate opened",
                 [&] {
                     player.game().mivra().inventory->pickupItem("crowbar", true);
                     player.use("crowbar", "crate");
                 }},
                {"with the microphone taken", [&] {
                     player.click("crate");
                     player.take("microphone", "microphone");
                     player.back();
                 }}});
}

TEST_P(Hotel, ShowsTheLiftOpenFromEveryCloseUpThatSeesIt) {
    // The flag is set directly, without playing the lift, so the two marks stand for before and
    // after it.
    expectSeen(player, {{{"stage4-hotel-luggageCart"}, "exitOpen", "-+"}, {{"stage4-hotel-crate"}, "exitOpen", "-+"}},
               {{"with the lift unlocked", settingFlag(player, "stage4-hotel", "mainDoorUnlocked")}});
}

PLAY_IN_EVERY_WAY(Hotel);

TEST(RandomPlay, LeavesTheHotelFinishable) {
    finishAfterRandomPlay("hotel", playHotel);
}

} // namespace
} // namespace test
