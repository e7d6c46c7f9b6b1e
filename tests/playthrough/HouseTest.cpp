/*
 * Plays the house to its exit and checks that its puzzles refuse wrong answers without needing a
 * reset. The thermostat gives the symbols for the drawer's dials, then come the computer's
 * password and the joystick's route, which yields the door key. findDoorKey looks at what is
 * already open, so playHouse also finishes a house that random play left half done.
 */
#include "tests/playthrough/RandomPlay.hpp"

#include "mivra/props/Label.hpp"
#include "mivra/props/States.hpp"
#include "mivra/props/TextField.hpp"

namespace test {
namespace {

/// Where the landmarks of the computer's route lie on its map.
const std::vector<std::string> route{"west", "east", "south", "east", "west", "north", "east", "west", "south"};

std::string thermostatReading(Player& player) {
    return player.prop("screen").as<mivra::props::Label>().getText();
}

/// Sets the thermostat, and answers the symbol that the room then shows.
int symbolAt(Player& player, int degrees) {
    player.visit("stage1-house-thermostat");
    // One press moves 2 degrees, and stoi stops at the degree sign: from "21°C" to 25 takes 2
    // presses up, and from 29 to 13 gives -8, so 8 down. The target must differ from the reading
    // by an even number.
    const int steps = (degrees - std::stoi(thermostatReading(player))) / 2;
    player.inOneGo([&] { player.click(with("button", "direction", steps > 0 ? "up" : "down"), std::abs(steps)); });
    player.back();
    for (int symbol = 1; symbol <= 5; ++symbol)
        if (player.sees({"symbol", symbol}))
            return symbol;
    return 0;
}

void setDial(Player& player, int dial, int symbol) {
    const int shown = std::stoi(player.prop({"symbol", dial}).as<mivra::props::States>().getState());
    // A press moves the dial on by one, and 5 is followed by 1. From 4 to 2 that is (2 - 4 + 5) %
    // 5 = 3 presses, by way of 5 and 1; a dial that is already right gets none.
    player.inOneGo([&] { player.click({"symbol", dial}, (symbol - shown + 5) % 5); });
}

void openDrawer(Player& player) {
    std::vector<int> symbols;
    for (const int degrees : {25, 29, 13, 17, 23})
        symbols.push_back(symbolAt(player, degrees));
    player.visit("stage1-house-thermometer");
    player.back();

    player.visit("stage1-house-drawer");
    // This is the symbol after the right one, 3 for 2 and 1 for 5, so dial 1 stays wrong until the
    // loop reaches it last and gives it four presses.
    setDial(player, 1, symbols[0] % 5 + 1); // so that it opens at the last press, wherever the dials began
    for (const int dial : {5, 4, 3, 2, 1})
        setDial(player, dial, symbols[dial - 1]);
    player.waitForStage("stage1-house-drawer-drawerOpen");
}

void typePassword(Player& player, const std::string& password) {
    player.inOneGo([&] {
        player.click("input");
        player.type(password);
    });
}

void push(Player& player, const std::vector<std::string>& directions) {
    player.inOneGo([&] {
        for (const std::string& direction : directions)
            player.click(with("direction", "direction", direction));
    });
}

void findDoorKey(Player& player) {
    if (player.sees("drawerOpen"))
        player.visit("stage1-house-drawer-drawerOpen");
    else
        openDrawer(player);
    player.visit("stage1-house-drawer-drawerOpen-pills");
    player.back(2);

    // The computer opens at the password or, once that is solved, straight at the clue, so the
    // stage is checked after the click.
    player.click("computer");
    if (player.stageName() == "stage1-house-computer") {
        player.click("hint");
        typePassword(player, "18/11/61");
    }
    player.waitForStage("stage1-house-computer-clue");
    player.back();

    player.visit("stage1-house-joystick");
    push(player, route);
    player.takeIfThere("key", "houseDoorKey");
    player.back();
}

} // namespace

void playHouse(Player& player) {
    player.takeIfThere("jar", "jar");
    if (player.sees("doorClosed"))
        findDoorKey(player);
    leaveLocation(player, "house");
}

namespace {

struct House : LocationTest {
    House() : LocationTest("house") {}
};

TEST_P(House, IsLeftWithTheJar) {
    playHouse(player);
    EXPECT_TRUE(player.holds("jar"));
    EXPECT_FALSE(player.holds("houseDoorKey"));
}

TEST_P(House, TheCloseUpsThatSeeTheWayOutShowItOpenOnceItIs) {
    const auto seesTheWayOut = [&](bool isOpen) {
        for (const char* stage :
             {"stage1-house-thermostat", "stage1-house-joystick", "stage1-house-drawer-drawerOpen"}) {
            player.visit(stage);
            EXPECT_EQ(player.sees("exitOpen"), isOpen) << stage;
            player.back();
        }
    };
    // The key comes first because the search also opens the drawer, whose inside is one of the
    // close-ups visited.
    findDoorKey(player);
    seesTheWayOut(false);
    player.use("houseDoorKey", "mainDoor");
    seesTheWayOut(true);
}

TEST_P(House, RefusesWrongAnswersAndNeedsNoResetAfterThem) {
    player.visit("stage1-house-thermostat");
    EXPECT_EQ(thermostatReading(player), "21°C");
    // Five presses up from 21 would give 31, and ten down from 29 would give 9, but the readings
    // stop at 29 and 11.
    player.inOneGo([&] { player.click(with("button", "direction", "up"), 5); });
    EXPECT_EQ(thermostatReading(player), "29°C");
    player.inOneGo([&] { player.click(with("button", "direction", "down"), 10); });
    EXPECT_EQ(thermostatReading(player), "11°C");
    player.back();

    player.visit("stage1-house-drawer");
    for (int dial = 1; dial <= 5; ++dial)
        setDial(player, dial, dial);
    player.back();
    EXPECT_FALSE(player.sees("drawerOpen"));

    player.click("computer");
    player.inOneGo([&] {
        // A wrong password stays in the field until enter clears it; the other spelling below is
        // taken without enter.
        typePassword(player, "18-11-61");
        EXPECT_EQ(player.prop("input").as<mivra::props::TextField>().getText(), "18-11-61");
        player.game().pressKey("enter");
        EXPECT_EQ(player.prop("input").as<mivra::props::TextField>().getText(), "");
    });
    typePassword(player, "11 18 1961");
    player.waitForStage("stage1-house-computer-clue");
    player.back();
    player.click("computer");
    EXPECT_EQ(player.stageName(), "stage1-house-computer-clue");
    player.back();

    player.visit("stage1-house-joystick");
    player.inOneGo([&] {
        // The true route follows right after the reversed one, so the wrong pushes must not spoil
        // it.
        push(player, {route.rbegin(), route.rend()});
        player.wait(1000);
        EXPECT_FALSE(player.sees("key"));
        push(player, route);
    });
    player.take("key", "houseDoorKey");
}

PLAY_IN_EVERY_WAY(House);

TEST(RandomPlay, LeavesTheHouseFinishable) {
    finishAfterRandomPlay("house", playHouse);
}

} // namespace
} // namespace test
