/*
 * Plays the office through to its way out and checks its puzzles one by one. The helpers that
 * solve a whole puzzle begin and end in the main room, while print starts from the right desk, and
 * pressLights and chooseDrinks act on the close-up that is already open. playOffice chains them
 * into a walkthrough that must also work from a half-played room, so it takes items only if they
 * are there and asks for flags before it acts. The tests use the same helpers to reach a state,
 * then look at flags, captions, props or pixels.
 */
#include "mivra/inventory/Inventory.hpp"
#include "mivra/props/States.hpp"
#include "mivra/stage/Stage.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Paint.hpp"
#include "tests/playthrough/RandomPlay.hpp"

#include <numbers>

namespace test {
namespace {

// The order is the answer: 2, 5, 9, 14, 13, 17, 21, 23, 25 opens the box, and the same path with a
// 3 after the 2 leaves it shut.
void pressLights(Player& player, std::initializer_list<int> path) {
    player.inOneGo([&] {
        for (const int light : path)
            player.click({"light", light});
    });
}

// Needs the vending machine's close-up to be open already, since it clicks nothing but the drink
// buttons in it.
void chooseDrinks(Player& player, std::initializer_list<const char*> drinks) {
    player.inOneGo([&] {
        for (const char* drink : drinks) {
            player.click(with("button", "drink", drink));
            player.wait(300);
        }
    });
}

/// From the right desk, and back to it.
void print(Player& player, const char* ink) {
    // The ink is the command of a button as well, so "uv" presses printSettings, uv, options,
    // print and exit. It is the exit that leads back to the desk; the room is one more step back.
    player.visit("stage3-office-deskRight-computer");
    player.inOneGo([&] {
        for (const char* command : {"printSettings", ink, "options", "print", "exit"})
            player.click(with("button", "command", command));
    });
}

/// The blank sheet from the right desk into the printer.
void loadDesksPaper(Player& player) {
    // For tests in which the sheet still lies on the desk. printDrinks has its own way, which
    // copes with a sheet that has been moved.
    player.visit("stage3-office-deskRight");
    player.take("paper", "paper");
    player.back();
    player.visit("stage3-office-printer");
    player.use("paper");
    player.back();
}

// Opens the box for its floppy disk and puts the disk into the left computer. It looks at what is
// already done on the way, so it can also be run after the box has been solved or the disk taken.
void readCharts(Player& player) {
    player.visit("stage3-office-bin");
    player.back();
    player.visit("stage3-office-deskLeft");
    player.inOneGo([&] {
        player.click("book");
        player.wait(500);
        player.click("blocker");
    });
    player.click("box");
    // An unsolved box opens on the lights, a solved one straight on its open inside, where there
    // is nothing to press. The wait that follows holds for both.
    if (player.stageName() == "stage3-office-deskLeft-box")
        pressLights(player, {2, 5, 9, 14, 13, 17, 21, 23, 25});
    player.waitForStage("stage3-office-deskLeft-box-open");
    player.takeIfThere("floppy", "floppyDisk");
    // One step back from the open box is the left desk, not the lights, so the computer can be
    // clicked next.
    player.back();
    player.click("computer");
    if (player.holds("floppyDisk"))
        player.use("floppyDisk");
    player.click("button");
    // From the computer to the desk and from there to the room, where the next puzzle starts.
    player.back(2);
}

/// The hatch opens in July's clock, which is set last.
void turnHands(Player& player, bool takesCoin) {
    player.visit("stage3-office-clocks");
    // The angles run from twelve with 30 degrees to the hour: 0 is twelve, 180 is six, 90 is three
    // and 270 is nine.
    for (const auto& [month, angle] : {std::pair("january", 0), {"march", 180}, {"april", 90}, {"july", 270}}) {
        player.visit(std::string("stage3-office-clocks-close-") + month);
        // A turn is a change and not a target, so the present rotation is taken off. A hand left
        // at 270 that belongs at 90 is turned by -180, and one that is already right by 0.
        player.turn("smallHand", float(angle) - player.prop("smallHand").getRotation());
        player.wait(600);
        // This is asked at each of the four clocks, though the coin lies in July's; at the others
        // there is nothing to take.
        if (takesCoin)
            player.takeIfThere("coin", "50pCoin1");
        player.back();
    }
    player.back();
}

// Clicks until the flag shows the wanted bar instead of clicking a fixed number of times, so it
// does not matter how high the bars stand at the start.
void earnOvertime(Player& player, bool takesCoin) {
    player.visit("stage3-office-overtimeControls");
    const std::array bars{4, 2, 3, 1};
    // Buttons count from 1 and the list from 0: for person 2, button 3 is clicked until entry 2 of
    // the list reads 3.
    for (int person = 0; person < 4; ++person)
        player.clickUntil({"button", person + 1}, [&] {
            return player.flag("stage3-office-overtimeControls", "currrentSequence").list()[person] == bars[person];
        });
    player.wait(600);
    if (takesCoin)
        player.takeIfThere("50p", "50pCoin2");
    player.back();
}

// Gives turnHands the plain signature that playOffice needs, as all the functions in its list must
// have the same type. claimOvertime does so for earnOvertime.
void setClocks(Player& player) {
    turnHands(player, true);
}

void claimOvertime(Player& player) {
    earnOvertime(player, true);
}

// Brings the clue sheet to the right desk from wherever the paper has got to: still on the desk,
// in the player's hands, in the printer, or already printed.
void printDrinks(Player& player) {
    player.visit("stage3-office-deskRight");
    player.takeIfThere("paper", "paper");
    // A clue on the desk or a printed sheet in hand means that the printing is done, and just the
    // laying down and reading remain.
    if (!player.sees("clue") && !player.holds("paperWithClue")) {
        player.back();
        player.visit("stage3-office-printer");
        // With no sheet in hand by now, the paper is taken to be in the printer already.
        if (player.holds("paper"))
            player.use("paper");
        // The screen is one view further in than the printer, so it takes two steps back to reach
        // the room.
        player.visit("stage3-office-printer-screen");
        player.back(2);
        player.visit("stage3-office-deskRight");
        print(player, "uv");
        player.back();
        player.visit("stage3-office-printer");
        player.take("paperLeft", "paperWithClue");
        player.back();
        player.visit("stage3-office-deskRight");
    }
    // Both ways lead here with the right desk open, because the printing branch ends by visiting
    // it again.
    if (player.holds("paperWithClue"))
        player.use("paperWithClue");
    player.visit("stage3-office-deskRight-clue");
    player.back(2);
}

// Puts in whichever coins are still held, as one may have gone into the machine earlier, and then
// reaches the slot by one of two ways.
void buyKey(Player& player) {
    player.click("vendingMachine");
    for (const char* coin : {"50pCoin1", "50pCoin2"})
        if (player.holds(coin))
            player.use(coin, "coinSlot");
    // Once the key is released the slot can be opened at once. Otherwise the drinks are pressed;
    // the last five of the six, from lager to dietCola, are the order that brings the key in the
    // tests below.
    if (player.flag("stage3-office-vendingMachine", "keyReleased"))
        player.click("slot");
    else
        chooseDrinks(player, {"cola", "lager", "cola", "1up", "1up", "dietCola"});
    player.waitForStage("stage3-office-vendingMachine-slot");
    player.takeIfThere("key", "officeDoorKey");
    player.back();
}

} // namespace

// The steps are played only while the main door is locked; after that the cutters and the way out
// are all that is left. Their order counts: setClocks and claimOvertime each fetch one of the
// coins that buyKey spends. A new step has to start and end in the main room, like the others.
void playOffice(Player& player) {
    if (!player.flag("stage3-office", "mainDoorUnlocked"))
        for (const auto step : {readCharts, setClocks, claimOvertime, printDrinks, buyKey})
            step(player);
    player.takeIfThere("cutters", "boltCutters");
    leaveLocation(player, "office");
}

namespace {

// Hands the location's name to LocationTest, whose player the tests below share in by inheritance.
struct Office : LocationTest {
    Office() : LocationTest("office") {}
};

TEST_P(Office, IsFinishedWithNothingBroughtIn) {
    // The match is exact, so a coin, a key or a sheet of paper left among the items fails the test
    // too.
    playOffice(player);
    EXPECT_THAT(player.items(), testing::ElementsAre("boltCutters"));
}

// Each attempt is one mistake away from the solution: a light 3 too many, the right drinks for a
// single coin, and, with both coins in, a dietCola in fourth place where a 1up belongs.
TEST_P(Office, RefusesWrongPathsHalfTheMoneyAndWrongDrinks) {
    player.visit("stage3-office-deskLeft");
    player.click("box");
    pressLights(player, {2, 3, 5, 9, 14, 13, 17, 21, 23, 25});
    EXPECT_FALSE(player.flag("stage3-office-deskLeft-box", "boxOpen"));
    player.back(2);

    setClocks(player);
    player.click("vendingMachine");
    player.use("50pCoin1", "coinSlot");
    // The machine is left and opened again between the coin and the drinks, so the coin has to be
    // remembered beyond the close-up.
    player.back();
    player.click("vendingMachine");
    chooseDrinks(player, {"lager", "cola", "1up", "1up", "dietCola"});
    player.back();

    claimOvertime(player);
    player.click("vendingMachine");
    player.use("50pCoin2", "coinSlot");
    player.back();
    player.click("vendingMachine");
    EXPECT_TRUE(player.prop("50p").isVisible() && player.prop("1Pound").isVisible());
    chooseDrinks(player, {"lager", "cola", "1up", "dietCola", "dietCola"});
    player.visit("stage3-office-vendingMachine-slot");
    EXPECT_FALSE(player.sees("key"));
}

// The hand starts at 0, so without the snap it would stand at -10, or 350, and not at exactly 0.
TEST_P(Office, SnapsAHandJustShortOfTwelveToTwelve) {
    player.visit("stage3-office-clocks");
    player.visit("stage3-office-clocks-close-march");
    player.turn("smallHand", -10);
    EXPECT_EQ(player.prop("smallHand").getRotation(), 0);
}

TEST_P(Office, SaysThatAClockHandIsDraggedRound) {
    player.visit("stage3-office-clocks");
    player.visit("stage3-office-clocks-close-march");
    player.turn("smallHand", 90);
    EXPECT_EQ(player.caption(), "") << "A turn needs no word.";

    // The pointer only rests on the hand here, without a press, and the phrase must already speak
    // of dragging.
    player.moveTo(player.reach("smallHand"));
    player.wait(100);
    EXPECT_EQ(player.game().mivra().inventory->getActionPhrase(), "Drag hour hand");
    std::string caption;
    player.inOneGo([&] {
        player.click("smallHand");
        caption = player.caption();
    });
    EXPECT_EQ(caption, "It won't budge for a poke. I'll have to drag it round.");
    // The 90 is from the turn above: the poke must not have moved the hand.
    EXPECT_EQ(player.prop("smallHand").getRotation(), 90);
}

/// Whether the emblem above a dial's hub is dark at that bearing, as its slice of the pie.
bool isInSlice(Player& player, const mivra::Prop& hand, float bearing) {
    constexpr float closeUpDial = 172;
    const float scale = hand.visual().size().width / closeUpDial;
    const float angle = bearing * std::numbers::pi_v<float> / 180;
    // The emblem's centre is 28 above the hub and the probe 6 away from it, measured on a dial 172
    // wide, with y growing downwards. Bearing 90 therefore gives an offset of (6, -28) in the
    // close-up, and (3, -14) on a dial 86 wide.
    const Point spot = hand.getPosition() + Point{6 * std::sin(angle), -28 - 6 * std::cos(angle)} * scale;
    platform::Display& display = player.game().context().engine.display;
    // The spot is in content coordinates but the screenshot is read by pixel, so it has to be
    // converted first.
    const Point pixel = display.contentToPixel(spot);
    const platform::Colour colour = display.screenshot().pixel(int(pixel.x), int(pixel.y));
    // Dark here means that blue exceeds red by more than 0.2; a grey, however deep, does not
    // count.
    return colour.b > colour.r + 0.2f;
}

TEST_P(Office, ShowsOnEachDialTheSliceThatItsHandMarks) {
    player.visit("stage3-office-clocks");
    player.visit("stage3-office-clocks-close-march");
    EXPECT_TRUE(isInSlice(player, player.prop("smallHand"), 240))
        << "At twelve it is whole, as January's on the chart.";
    player.turn("smallHand", 180);
    // With the hand at six, the slice runs from twelve round to it: 30 and 150 lie inside, 210 and
    // 300 outside.
    for (const auto& [bearing, isDark] : {std::pair(30.f, true), {150.f, true}, {210.f, false}, {300.f, false}})
        EXPECT_EQ(isInSlice(player, player.prop("smallHand"), bearing), isDark) << bearing;
    player.back();

    // Back among all the clocks the same is asked of the dials there, which are told apart by
    // month. July's hand has not been touched, so even its bearing of 270 is dark.
    const mivra::Prop& march = player.prop(with("smallHand", "month", "march"));
    EXPECT_TRUE(isInSlice(player, march, 150));
    EXPECT_FALSE(isInSlice(player, march, 210));
    EXPECT_TRUE(isInSlice(player, player.prop(with("smallHand", "month", "july")), 270)) << "Still at twelve.";
}

TEST_P(Office, PrintsTheClueOnlyOnPaperAndInUltraviolet) {
    player.visit("stage3-office-deskRight");
    player.take("paper", "paper");
    // The sheet is in the player's hands and not in the printer, so this job must leave no trace.
    print(player, "uv");
    EXPECT_FALSE(player.flag("stage3-office-printer", "hasPrinted"));
    player.back();

    player.visit("stage3-office-printer");
    player.use("paper");
    EXPECT_FALSE(player.sees("paperLeft"));
    player.back();
    player.visit("stage3-office-deskRight");
    print(player, "colour");
    player.back();
    player.visit("stage3-office-printer");
    player.click("paperLeft");
    // A sheet printed in colour comes back as plain paper; with the clue on it, it would be called
    // paperWithClue.
    EXPECT_THAT(player.items(), testing::ElementsAre("paper"));
}

TEST_P(Office, CallsThePieChartMonthlySpendingAtTheBar) {
    player.visit("stage3-office-deskLeft");
    player.click("computer");
    ASSERT_EQ(player.stageName(), "stage3-office-deskLeft-computer");
    // The close-up that asks for the disk is left for a chart once it is in, so its words on the pie chart are read
    // from one that was open when the chart changed.
    player.game().stage().setFlag("diskInserted", true, "stage3-office-deskLeft-computer");
    // The chart is a flag of the desk and the disk one of the computer's close-up, so each call
    // names a different stage.
    player.game().stage().setFlag("currentChart", "pie", "stage3-office-deskLeft");
    std::string caption;
    player.inOneGo([&] {
        player.click("computer");
        caption = player.caption();
    });
    EXPECT_EQ(caption, "These must be monthly expenditures at the local bar.");
}

TEST_P(Office, SaysThatTheDrinksFileCannotBeDeletedForLongerThanTheScreenShowsIt) {
    player.visit("stage3-office-deskRight");
    player.visit("stage3-office-deskRight-computer");
    player.inOneGo([&] {
        player.click(with("button", "command", "delete"));
        EXPECT_TRUE(player.sees("noDelete"));
        EXPECT_THAT(player.caption(), testing::HasSubstr("cannot be deleted"));
        player.waitUntil([&] { return player.sees("options"); }, "the menu back");
    });
}

TEST_P(Office, SaysThatThePrintIsInTheTrayOnlyIfPaperWasIn) {
    // Starts and ends in the main room, so it can be run once without paper and once with it. The
    // state is copied while the message is on the screen, before the two steps back.
    const auto printAndRead = [&] {
        player.visit("stage3-office-deskRight");
        player.visit("stage3-office-deskRight-computer");
        std::string shown;
        player.inOneGo([&] {
            player.click(with("button", "command", "print"));
            player.waitUntil([&] { return player.sees("printingComplete"); }, "the job sent");
            shown = player.prop("printingComplete").as<mivra::props::States>().getState();
        });
        player.back(2);
        return shown;
    };
    EXPECT_EQ(printAndRead(), "noPaper");

    loadDesksPaper(player);
    EXPECT_EQ(printAndRead(), "printed");
}

TEST_P(Office, ShowsEachPuzzleAsItIsFromEveryViewThatSeesIt) {
    constexpr std::string_view room = "stage3-office", desk = "stage3-office-deskLeft";
    constexpr std::string_view march = "stage3-office-clocks-close-march", rightDesk = "stage3-office-deskRight";
    constexpr std::string_view rightComputer = "stage3-office-deskRight-computer";
    // Ends in the main room whichever view the coin leaves the player in, because the next step
    // starts from there.
    const auto insert = [&](const char* coin) {
        player.click("vendingMachine");
        player.use(coin, "coinSlot");
        if (player.stageName() != room)
            player.back();
    };
    // The steps build on one another and cannot be reordered freely: the coin from July's clock,
    // for instance, needs the hands turned first. A step added here needs another sign in every
    // row of the table below.
    const std::vector<Step> steps{
        {"with the box solved",
         [&] {
             player.visit(desk);
             player.click("box");
             pressLights(player, {2, 5, 9, 14, 13, 17, 21, 23, 25});
             player.waitForStage("stage3-office-deskLeft-box-open");
             player.back(2);
         }},
        {"with the charts read", [&] { readCharts(player); }},
        {"with the hands turned", [&] { turnHands(player, false); }},
        {"with one coin in",
         [&] {
             player.visit("stage3-office-clocks");
             player.visit("stage3-office-clocks-close-july");
             player.take("coin", "50pCoin1");
             player.back(2);
             insert("50pCoin1");
         }},
        {"with the overtime earned", [&] { earnOvertime(player, false); }},
        {"with both coins in",
         [&] {
             player.visit("stage3-office-overtimeControls");
             player.take("50p", "50pCoin2");
             player.back();
             insert("50pCoin2");
         }},
        {"with the paper loaded", [&] { loadDesksPaper(player); }},
        {"with the clue printed",
         [&] {
             player.visit("stage3-office-deskRight");
             print(player, "uv");
             player.back();
         }},
        {"with the clue on the desk",
         [&] {
             player.visit("stage3-office-printer");
             player.take("paperLeft", "paperWithClue");
             player.back();
             player.visit("stage3-office-deskRight");
             player.use("paperWithClue");
             player.back();
         }},
        {"with the drinks chosen",
         [&] {
             player.click("vendingMachine");
             chooseDrinks(player, {"lager", "cola", "1up", "1up", "dietCola"});
             player.waitForStage("stage3-office-vendingMachine-slot");
             player.back();
         }},
        {"with the key and cutters taken",
         [&] {
             player.click("vendingMachine");
             player.click("slot");
             player.take("key", "officeDoorKey");
             player.back();
             player.take("cutters", "boltCutters");
         }},
        {"with the door unlocked",
         [&] {
             // Once the way out is open, the room is built with both coins in the machine again.
             player.use("officeDoorKey", "mainDoor");
             // Going to the bin and back enters the room anew, with the door now open.
             player.visit("stage3-office-bin");
             player.back();
         }},
    };
    // The machine and the left computer show a close-up that depends on what has been done.
    const std::vector<std::string_view> toMachine{room, "vendingMachine"}, toComputer{room, desk, "computer"};
    // Each row is a way through the views, a prop, and whether it is seen: the first sign is for
    // the untouched room, and each later one for the moment after a step, so 12 steps make 13
    // signs. The 50p row has its first plus in fifth place, after "with one coin in", loses it in
    // eleventh, once the drinks are chosen, and has it again in the last, when the door is
    // unlocked.
    expectSeen(player,
               {{{room}, "clockHatch", "---++++++++++"},
                {{room}, "50p", "----++++++--+"},
                {{room}, "1Pound", "------++++--+"},
                {{room}, "deskPaper", "+++++++------"},
                {{room}, "trayOut", "--------+----"},
                {{room}, "deskClue", "---------++++"},
                {{room, desk}, "pathBoxOpen", "-++++++++++++"},
                {{room, desk}, "pathDisk", "-+-----------"},
                {{room}, "pathDisk", "-+-----------"},
                {{room, desk}, "trayIn", "-------+-----"},
                {{room, desk}, "rackCutters", "+++++++++++--"},
                {toComputer, "clockCoin", "---+---------"},
                {{room, "stage3-office-clocks", march}, "clockHatch", "---++++++++++"},
                {toMachine, "overtimeCoin", "-----+-------"},
                {toMachine, "vendingKey", "----------+--"},
                {{room, desk}, "exitOpen", "------------+"},
                {toComputer, "exitOpen", "------------+"},
                {{room, rightDesk}, "exitOpen", "------------+"},
                {{room, rightDesk, rightComputer}, "exitOpen", "------------+"},
                {{room, "stage3-office-overtimeControls"}, "exitOpen", "------------+"}},
               steps);
}

PLAY_IN_EVERY_WAY(Office);

// Here playOffice begins from whatever state the random play has left, which is what its checks
// are for.
TEST(RandomPlay, LeavesTheOfficeFinishable) {
    finishAfterRandomPlay("office", playOffice);
}

} // namespace
} // namespace test
