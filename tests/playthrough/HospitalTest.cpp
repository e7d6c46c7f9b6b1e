/*
 * Plays the hospital through to its exit and checks that its puzzles stand up to haste, restarts
 * and views from elsewhere. The way to the door key runs through the rota, the name box, the
 * monitor and the blocks, where the name box yields the card that the monitor takes. These helpers
 * test for what is held or visible, so playHospital also works on a ward that random play has half
 * solved. The last tests walk through the same steps and compare how the ward and its close-ups
 * show each change.
 */
#include "mivra/props/States.hpp"
#include "mivra/stage/Stage.hpp"
#include "platform/display/Display.hpp"
#include "tests/playthrough/RandomPlay.hpp"

namespace test {
namespace {

// Presses the names in the order given, and does not check whether the box accepted them.
void pressNames(Player& player, std::initializer_list<const char*> names) {
    for (const char* name : names)
        player.click(with("button", "person", name));
}

void setBlocks(Player& player, std::array<int, 6> lines) {
    for (int block = 1; block <= 6; ++block) {
        // The slots are stored under a stage name that differs from the view the player visits, so
        // a lookup by the visited view's name would not find them.
        const std::string flag = fmt::format("block{}Slot", block);
        // One press moves a block by one line, so it is pressed until its stored slot matches.
        // Blocks count from 1 and the array from 0.
        player.clickUntil({"block", block},
                          [&] { return player.flag("stage1-hospitalSignPuzzle-heightBox", flag) == lines[block - 1]; });
    }
}

void readRota(Player& player) {
    player.takeIfThere("metalPlateFloor", "roundMetalPlate");
    player.visit("stage1-hospital-cylinderPuzzle");
    if (player.holds("roundMetalPlate"))
        player.use("roundMetalPlate");
    // The turn is relative to the present angle, so the plate ends up the same wherever it was
    // left: from 0 it is turned by 65, and from 20 by 45. It comes to rest at 58, the angle that
    // the other views are later compared with.
    player.turn("plate", 65 - player.prop("plate").getRotation());
    EXPECT_EQ(player.prop("plate").getRotation(), 58);
    player.back();
}

void openNameBox(Player& player) {
    player.click("nameBox");
    // Once the box is solved, the click leads to another view with no names to press, and only the
    // card is left to take.
    if (player.stageName() == "stage1-hospital-nameBox") {
        // An entry that was left unfinished is filled up, to have it refused.
        for (const char* name : {"pat", "sal", "tim", "tom", "tia", "tay"})
            if (player.flag("stage1-hospital-nameBox", "currentOrder").size() > 0)
                pressNames(player, {name});
        pressNames(player, {"sam", "sia", "pam", "tay", "tom", "tia"});
    }
    player.takeIfThere("card", "staffIDCard");
    player.back();
}

void findDoorKey(Player& player) {
    player.visit("stage1-hospital-cinemaTickets");
    player.back();
    readRota(player);
    openNameBox(player);

    player.visit("stage1-hospital-EKG");
    if (player.holds("staffIDCard"))
        player.use("staffIDCard");
    // The monitor gets a little over two seconds to react to the card before the player leaves it.
    player.wait(2200);
    player.back();

    player.visit("stage1-hospital-heightBox");
    setBlocks(player, {2, 5, 1, 3, 2, 4});
    player.takeIfThere("key", "hospitalDoorKey");
    player.back();
}

} // namespace

void playHospital(Player& player) {
    if (!player.flag("stage1-hospital", "mainDoorUnlocked"))
        findDoorKey(player);

    player.visit("stage1-hospital-hospitalSignPuzzle");
    player.dragBy("slider", {-152, 0});
    player.back();
    player.visit("stage1-hospital-safe");
    player.visit("stage1-hospital-safe-keypad");
    // The button is held only until it has been put on the keypad. Both branches must end at the
    // safe, since one step back follows: the right code leads there by itself, and the other
    // branch steps back from the keypad.
    if (player.holds("hospitalSafeButton")) {
        player.use("hospitalSafeButton");
        // The code uses each of the keys from 1 to 8 once, and the order is what counts.
        for (const int key : {5, 3, 6, 1, 2, 7, 8, 4})
            player.click({"button", key});
        player.take("key", "stage1Key");
    } else {
        player.back();
    }
    player.back();
    leaveLocation(player, "hospital");
}

namespace {

struct Hospital : LocationTest {
    Hospital() : LocationTest("hospital") {}
};

TEST_P(Hospital, IsFinishedWithNothingBroughtIn) {
    playHospital(player);
    EXPECT_THAT(player.items(), testing::IsEmpty());
}

TEST_P(Hospital, TheKeypadOfTheOpenSafeSaysThatItsWorkIsDone) {
    // The flag opens the safe without the button or the code, so the keypad is met with its work
    // already done.
    setFlag(player, "stage1-hospital-safe", "safeOpen");
    player.visit("stage1-hospital-safe");
    player.visit("stage1-hospital-safe-keypad");
    player.inOneGo([&] {
        player.click({"button", 1});
        EXPECT_EQ(player.caption(), "That has done its job. I'll leave it as it is.");
    });
}

TEST_P(Hospital, ASeventhNameDoesNotJamTheBox) {
    player.click("nameBox");
    pressNames(player, {"sam", "sia", "pam", "tay", "tom"});
    // Both places are worked out beforehand, so that the two clicks can follow each other with
    // nothing in between.
    const Point sixth = player.reach(with("button", "person", "tim"));
    const Point seventh = player.reach(with("button", "person", "tia"));
    player.inOneGo([&] {
        player.clickAt(sixth);
        // The first five names are right, tim is wrong as the sixth, and tia would have been right
        // in his place. Coming seventh, she must not complete the answer.
        player.clickAt(seventh);
    });
    EXPECT_FALSE(player.sees("card"));

    // A box still stuck on the surplus name would refuse this full and correct entry.
    pressNames(player, {"sam", "sia", "pam", "tay", "tom", "tia"});
    player.take("card", "staffIDCard");
}

TEST_P(Hospital, OffersTheBlocksToBePressedSinceEachPressMovesOneLine) {
    player.visit("stage1-hospital-heightBox");
    player.moveTo(player.reach({"block", 1}));
    player.wait(100);
    EXPECT_TRUE(findText(player.game()->display.root(), "Press block"));
}

TEST_P(Hospital, LeavingWhileTheLastBlockSlidesStillOpensTheBox) {
    player.visit("stage1-hospital-heightBox");
    setBlocks(player, {2, 5, 1, 3, 2, 3});
    EXPECT_FALSE(player.sees("key"));
    player.clickAt(player.reach({"block", 6}));
    // The restart follows the click at once, while the block is still sliding. The solved box has
    // to come through it for the key to be there.
    player.game().restart();
    player.play();
    player.take("key", "hospitalDoorKey");
}

/// From wherever the player is, the way to one of the ward's views.
void goTo(Player& player, std::string_view stage) {
    returnToMainStage(player);
    if (stage == "stage1-hospital-safe-keypad")
        player.visit("stage1-hospital-safe");
    if (stage != "stage1-hospital")
        player.visit(stage);
}

TEST_P(Hospital, EveryViewOfTheKeyBoxShowsItsBlocksWhereTheyWereLeft) {
    // The last line is 3 and not 4, so the box stays locked and its blocks stay in place to be
    // compared.
    const std::array lines{2, 5, 1, 3, 2, 3};
    player.visit("stage1-hospital-heightBox");
    setBlocks(player, lines);
    // The ward sees all six; the safe, beside the box, its first two, and the safe's keypad the first.
    for (const auto& [stage, seen] :
         {std::pair{"stage1-hospital", 6}, {"stage1-hospital-safe", 2}, {"stage1-hospital-safe-keypad", 1}}) {
        goTo(player, stage);
        for (int block = 1; block <= seen; ++block)
            EXPECT_EQ(player.prop({"heightBoxBlock", block}).as<mivra::props::States>().getState(),
                      std::to_string(lines.at(block - 1)))
                << "block " << block << " on " << stage;
    }
}

TEST_P(Hospital, EveryViewShowsTheWardsThingsAsTheyAre) {
    constexpr std::string_view ward = "stage1-hospital", drum = "stage1-hospital-cylinderPuzzle",
                               table = "stage1-hospital-cinemaTickets", monitor = "stage1-hospital-EKG",
                               safe = "stage1-hospital-safe";
    // The name box is listed by the thing clicked in the ward and not by a stage, because the same
    // click leads to a different view once it is solved.
    const std::vector<std::string_view> keypad{ward, safe, "stage1-hospital-safe-keypad"}, openBox{ward, "nameBox"};
    const std::vector<Step> steps{
        {"with Sam pressed",
         [&] {
             player.click("nameBox");
             pressNames(player, {"sam"});
         }},
        {"with the rota read",
         [&] {
             readRota(player);
             // The plate stays at the angle it was turned to, and so does every view of it.
             for (const std::string_view stage : {ward, monitor}) {
                 goTo(player, stage);
                 EXPECT_EQ(player.prop("metalPlatePuzzle").as<mivra::props::States>().getState(), "58") << stage;
             }
         }},
        {"with the name box solved",
         [&] {
             player.click("nameBox");
             // Sam was pressed in the first step and still counts, so only the other five names
             // follow. This also shows that reading the rota in between did not empty the entry.
             pressNames(player, {"sia", "pam", "tay", "tom", "tia"});
             player.waitForStage("stage1-hospital-nameBox-solved");
         }},
        {"with the card taken", [&] { openNameBox(player); }},
        {"with the card in the monitor",
         [&] {
             player.visit(monitor);
             player.use("staffIDCard");
         }},
        {"with the blocks set",
         [&] {
             player.visit("stage1-hospital-heightBox");
             setBlocks(player, {2, 5, 1, 3, 2, 4});
         }},
        {"with the door key taken",
         [&] {
             player.visit("stage1-hospital-heightBox");
             player.take("key", "hospitalDoorKey");
         }},
        {"with the door unlocked", [&] { player.use("hospitalDoorKey", "mainDoor"); }},
        {"with the safe open", settingFlag(player, std::string(safe), "safeOpen")},
        {"with the memory key taken",
         [&] {
             player.visit(safe);
             player.take("key", "stage1Key");
         }},
    };
    // Eleven characters stand for the start and the ten steps. The key in the height box has
    // "-.....+-...": unseen at the start, seen after the sixth step, when the blocks are set, and
    // gone after the seventh, when it is taken.
    expectSeen(player,
               {{{ward}, with("nameButton", "person", "sam"), "-+.-......."},
                {{ward, drum}, with("nameButton", "person", "sam"), "-+.-......."},
                {{ward, drum}, with("nameLight", "person", "sam"), "-+.-......."},
                {{ward}, with("nameButton", "person", "pat"), ".-........."},
                {{ward, table}, "metalPlateFloor", "+.-........"},
                {{ward}, "metalPlatePuzzle", "..+........"},
                {{ward, monitor}, "metalPlatePuzzle", "-.+........"},
                {{ward}, "nameBoxCard", "-..+-......"},
                {{ward}, "heightBoxKey", "-.....+-..."},
                {{ward, safe}, "doorOpen", "-.......+.."},
                {{ward, safe}, "exitOpen", "-.......+.."},
                {{ward, table}, "exitOpen", "-.......+.."},
                {openBox, "exitOpen", "....-...+.."},
                {keypad, "safeOpen", "-........+."},
                {keypad, "safeKey", "-........+-"}},
               steps);
}

PLAY_IN_EVERY_WAY(Hospital);

TEST(RandomPlay, LeavesTheHospitalFinishable) {
    // The walkthrough is handed over as a function and meets whatever state the random clicks have
    // left, which is what its checks for held and visible things are for.
    finishAfterRandomPlay("hospital", playHospital);
}

} // namespace
} // namespace test
