/*
 * Solves the airport from arrival to exit through a Player and checks what its views show on the
 * way. playAirport is the walk-through that the tests share, and finishAfterRandomPlay gets the
 * same function to finish a place left in some middle state. The helpers keep no state of their
 * own: they ask the player which props, flags and items there are before most moves, so a step
 * already done is passed over. The order matters, since the lockers give the key and the bird that
 * the case on the desk needs, and the packed case gives the door key.
 */
#include "mivra/inventory/Inventory.hpp"
#include "mivra/props/Label.hpp"
#include "mivra/props/States.hpp"
#include "platform/display/Display.hpp"
#include "tests/playthrough/RandomPlay.hpp"

namespace test {
namespace {

constexpr std::string_view lounge = "stage2-airport";
constexpr std::string_view lockers = "stage2-airport-lockers";
constexpr std::string_view desk = "stage2-airport-desk";
constexpr std::string_view caseLock = "stage2-airport-desk-caseLock";

// The televisions stay on only for a while, so whoever wants the ride that shows them has to take
// it soon after this returns.
void switchOnTelevisions(Player& player) {
    player.visit("stage2-airport-tvsLeft");
    player.inOneGo([&] {
        player.click("button");
        player.back();
    });
}

/// Answers which of the two rides it was.
std::string ride(Player& player) {
    std::string taken;
    // The name is read right after the click, because the ride ends by itself in the lounge and
    // the stage name would then be the lounge's.
    player.inOneGo([&] {
        player.click("travelatorAnim");
        taken = player.stageName();
    });
    player.waitForStage(lounge);
    return taken;
}

void lightLockers(Player& player, const std::vector<int>& lit) {
    // A click toggles a locker's light, so only lockers that differ from the wanted pattern are
    // clicked, and any starting pattern will do. If 152 is lit but not in `lit`, it is clicked and
    // goes out; if 151 is lit and listed, it is left alone.
    for (int number = 151; number <= 165; ++number)
        if (player.sees({"light", number}) != (std::ranges::count(lit, number) > 0))
            player.click({"locker", number});
}

void fetchKeyAndBird(Player& player) {
    player.visit("stage2-airport-bag");
    player.inOneGo([&] {
        player.click("book");
        player.wait(500);
        player.click("blocker");
    });
    player.takeIfThere("key", "lockerKey");
    player.back();
    // The key may already lie on the scales, while the locker that it opens is still shut.
    if (!player.holds("lockerKey") && !player.flag(lockers, "boxOpen")) {
        player.visit(desk);
        // packCase moves the locker key from the shelf to the case, so it is looked for in both;
        // from either it becomes the same item.
        for (const char* placed : {"shelfLockerKey", "caseLockerKey"})
            player.takeIfThere(placed, "lockerKey");
        player.back();
    }

    player.visit(lockers);
    lightLockers(player, {151, 155, 156, 158, 163});
    player.click("lockerOpen");
    if (player.sees("locker"))
        player.use("lockerKey", "locker");
    player.visit("stage2-airport-lockers-inside-note");
    player.back();
    player.takeIfThere("bird", "bird");
    player.back(2);
}

// Expects the case to be still locked, which findDoorKey tells by the suitcase being in sight.
// Dials count from 1 and the array from 0, so dial 3 is turned until its flag reads answer[2],
// which is 4.
void openCase(Player& player) {
    player.visit(caseLock);
    const std::array answer{2, 1, 4, 3, 3, 4};
    for (int dial = 1; dial <= 6; ++dial)
        player.clickUntil({"shape", dial}, [&] {
            return player.flag(caseLock, "symbol" + std::to_string(dial)).integer() == answer[dial - 1];
        });
    // Nothing is pressed after the last dial: the right combination leads back to the desk by
    // itself.
    player.waitForStage(desk);
}

/// `name` is the item's ID with a capital, and `from` the other place in which it may be.
void shift(Player& player, const std::string& name, const std::string& from, const Target& to) {
    // "LockerKey" from "shelf" takes the prop shelfLockerKey as the item lockerKey. An item that
    // is neither at `from` nor in the inventory is left where it is, so one already moved stays
    // put.
    const std::string item = char(std::tolower(name[0])) + name.substr(1);
    player.takeIfThere((from + name).c_str(), item);
    if (player.holds(item))
        player.use(item, to);
}

// Only what lies on the wrong side is moved, or what is held, so this can start from any split of
// the six things between shelf and case.
void packCase(Player& player) {
    for (const char* name : {"Apple", "Statue"})
        shift(player, name, "case", "shelf");
    for (const char* name : {"Skull", "Banana", "Bird", "LockerKey"})
        shift(player, name, "shelf", "caseOpen");
}

void findDoorKey(Player& player) {
    player.visit("stage2-airport-beer");
    player.back();
    // The first ride comes before the televisions are switched on, the second directly after,
    // while they still run.
    ride(player);
    switchOnTelevisions(player);
    ride(player);
    fetchKeyAndBird(player);

    player.visit(desk);
    if (player.sees("suitcase"))
        openCase(player);
    if (!player.sees("hatch"))
        packCase(player);
    player.takeIfThere("hatchKey", "airportDoorKey");
    player.back();
}

} // namespace

void playAirport(Player& player) {
    if (!player.flag(lounge, "mainDoorUnlocked"))
        findDoorKey(player);
    // No step here picks up the bucket, so this happens only when the player arrived with it.
    if (player.holds("fixedPopcornBucket"))
        player.use("fixedPopcornBucket", "tap");
    leaveLocation(player, "airport");
}

namespace {

struct Airport : LocationTest {
    Airport() : LocationTest("airport") {}

    std::string reading() { return player.prop("screen").as<mivra::props::Label>().getText(); }
};

TEST_P(Airport, ShowsTheLockersTheBagAndTheCaseAsTheyAreFromEveryView) {
    constexpr std::string_view bag = "stage2-airport-bag", note = "stage2-airport-lockers-inside-note";
    const auto items = [](const char* json) { return platform::Value::parse(json); };
    // Each string has one column per state, dots included: the first for the place as set up, then
    // one after each step below. For boxBird, "..-+-" means hidden with the lockers open, seen
    // with the box open, and hidden again once the bird is taken.
    expectSeen(player,
               {{{lounge}, "tvButton", "-+"},
                {{desk}, "tvButton", "-+"},
                {{desk}, "lockerOpen", ".-+"},
                {{lounge}, "bagKey", "..+-"},
                {{lounge}, "boxOpen", "..-+"},
                {{lounge}, "boxNote", "..-+"},
                {{lounge}, "boxBird", "..-+-"},
                {{desk}, "boxOpen", "..-+"},
                {{desk}, "boxNote", "..-+"},
                {{desk}, "boxBird", "..-+-"},
                {{note}, "bird", "...+-"},
                {{caseLock}, "shelfSkull", "....+-"},
                {{caseLock}, "shelfStatue", "....-+"},
                {{bag}, "caseOpen", ".....-+"},
                {{bag}, "statue", ".....-+"},
                {{bag}, "skull", "......-+"},
                {{bag}, "skullStatue", "......-+"},
                {{desk}, "skullStatue", "......-+"},
                {{bag}, "exitOpen", ".......-+"},
                {{desk}, "exitOpen", ".......-+"},
                {{lockers}, "exitOpen", ".......-+"},
                {{"stage2-airport-tvsLeft"}, "exitOpen", ".......-+"}},
               {{"with the televisions counting down", settingFlag(player, "stage2-airport-tvsLeft", "countdown", 3)},
                {"with the lockers open", settingFlag(player, std::string(lockers), "lockersOpen")},
                {"with the box open", settingFlag(player, std::string(lockers), "boxOpen")},
                {"with the bird taken",
                 [&] {
                     // The bird goes straight into the inventory, not by way of its prop, so the
                     // stage is entered again to show the change.
                     player.game().mivra().inventory->pickupItem("bird", true);
                     player.game().enter(player.stageName());
                 }},
                {"with the statue on the shelf",
                 settingFlag(player, std::string(desk), "shelfItems", items(R"({"statue": true})"))},
                {"with the case unlocked", settingFlag(player, std::string(caseLock), "caseUnlocked")},
                {"with the case packed",
                 settingFlag(player, std::string(desk), "caseItems", items(R"({"skull": true, "statue": true})"))},
                {"with the door unlocked", settingFlag(player, std::string(lounge), "mainDoorUnlocked")}});
}

TEST_P(Airport, ShowsTheCaseDialsFromAfarAsTheyWereLeft) {
    const auto shape = [&](int dial) { return player.prop({"lockShape", dial}).as<mivra::props::States>().getState(); };
    // The flag holds a number and the prop's state is text, hence the conversion before they are
    // compared.
    const auto reading = [&](int dial) {
        return std::to_string(player.flag(caseLock, fmt::format("symbol{}", dial)).integer());
    };
    player.visit(desk);
    for (int dial = 1; dial <= 6; ++dial) {
        EXPECT_TRUE(player.sees({"lockShape", dial}));
        EXPECT_EQ(shape(dial), reading(dial));
    }
    player.visit(caseLock);
    player.click({"shape", 1});
    player.back();
    // Checked from the desk, and after one more step back from the lounge, where the dials are
    // drawn as well.
    EXPECT_EQ(shape(1), reading(1));
    player.back();
    EXPECT_EQ(shape(1), reading(1));
}

TEST_P(Airport, IsFinishedWithNothingBroughtIn) {
    playAirport(player);
    EXPECT_THAT(player.items(), testing::IsEmpty());
}

TEST_P(Airport, DiaryCountsTheDaysFromItsDateToTheTemples) {
    player.visit("stage2-airport-bag");
    player.inOneGo([&] {
        player.click("book");
        EXPECT_TRUE(
            findText(player.game()->display.root(),
                     "Married, and delayed all night, living on cinema popcorn. Three more days, and the temple."));
    });
}

TEST_P(Airport, ShowsTheLockersOnlyToThoseWhoHurry) {
    switchOnTelevisions(player);
    EXPECT_EQ(ride(player), "stage2-airport-travelator-tvOn");
    EXPECT_FALSE(player.sees("on"));

    switchOnTelevisions(player);
    EXPECT_TRUE(player.sees("on"));
    // Long enough for the televisions to go off again, so this ride is the other one.
    player.wait(5000);
    EXPECT_EQ(ride(player), "stage2-airport-travelator-tvOff");

    player.visit(lockers);
    player.click({"locker", 152});
    // Locker 152 is already lit and listed here, so it stays lit beside the five right ones. That
    // one light too many keeps the lockers shut until it is clicked out, which shows that the
    // pattern has to match exactly.
    lightLockers(player, {151, 152, 155, 156, 158, 163});
    EXPECT_FALSE(player.sees("lockerOpen"));
    player.click({"locker", 152});
    EXPECT_TRUE(player.sees("lockerOpen"));
}

TEST_P(Airport, WeighsExactlyAndNeverDoublesAWeight) {
    fetchKeyAndBird(player);
    player.visit(desk);
    player.use("bird", "shelf");
    EXPECT_EQ(reading(), "29.3 lbs");
    openCase(player);

    // The game crashes right after the statue is taken. It must then be in the inventory and no
    // longer in the case: neither lost nor doubled.
    player.inOneGo([&] {
        player.take("caseStatue", "statue");
        player.game().crashAndRestart();
        player.play();
    });
    EXPECT_TRUE(player.holds("statue"));
    EXPECT_FALSE(player.sees("caseStatue"));

    player.use("bird", "caseOpen");
    player.use("lockerKey", "caseOpen");
    shift(player, "Skull", "shelf", "caseOpen");
    EXPECT_EQ(reading(), "33.45 lbs");
    EXPECT_FALSE(player.sees("hatch"));

    packCase(player);
    // With the case packed, a click on the skull no longer picks it up: the inventory stays empty
    // and the reading is that of the full case.
    player.click("caseSkull");
    EXPECT_EQ(reading(), "33.4 lbs");
    EXPECT_THAT(player.items(), testing::IsEmpty());
}

PLAY_IN_EVERY_WAY(Airport);

TEST(RandomPlay, LeavesTheAirportFinishable) {
    finishAfterRandomPlay("airport", playAirport);
}

} // namespace
} // namespace test
