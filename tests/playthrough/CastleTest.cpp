#include "tests/playthrough/Walkthrough.hpp"

namespace test {
namespace {

void pressStones(Player& player, std::initializer_list<int> order) {
    player.inOneGo([&] {
        for (const int stone : order)
            player.click({"button", stone});
    });
}

void fetchWax(Player& player) {
    player.visit("stage1-castle-artefact");
    player.visit("stage1-castle-artefact-close");
    pressStones(player, {2, 1, 5, 4, 7, 8, 9, 6, 3});
    player.take("shape", "moldableShape");
    player.back(2);
}

/// The slider's stops are 25 and then 33 units apart.
void mould(Player& player, std::string_view wax, float travel, std::string_view result) {
    player.visit("stage1-castle-vice");
    player.use(wax);
    player.dragBy("slider", {0, travel});
    player.take("shape", result);
    player.back();
}

void arrangeCrest(Player& player) {
    const std::array layout{"star1", "star2", "star3", "customShape3", "circle", "triangle", "moon", "square"};
    for (int slot = 1; slot <= 8 && player.stageName() == "stage1-castle-table-crestPuzzle"; ++slot) {
        const Target symbol = with("symbol", "shape", layout[slot - 1]);
        if (player.prop(symbol).getPosition() != player.prop(nth(slot, "slot")).getPosition())
            player.drag(symbol, nth(slot, "slot"));
    }
}

void findDoorKey(Player& player) {
    player.take("plate", "plate");
    player.visit("stage1-castle-table");
    player.inOneGo([&] {
        player.click("book");
        player.wait(500);
        player.click("blocker");
    });
    player.use("plate", "device");
    player.visit("stage1-castle-table-platePuzzle");
    player.click("button");
    player.back(2);

    fetchWax(player);
    mould(player, "moldableShape", 25, "customShapePentagon");
    player.visit("stage1-castle-leftDoor");
    player.use("customShapePentagon");
    player.take("shape2", "customShapePentagon");
    player.visit("stage1-castle-leftDoor-steps");
    player.take("shapes", "goldenShapes");
    player.take("key", "chestKey");
    player.back(2);

    player.visit("stage1-castle-chair");
    player.back();
    mould(player, "customShapePentagon", 33, "customShapeStar1");
    player.visit("stage1-castle-table");
    player.use("chestKey", "woodenBox");
    player.use("goldenShapes");
    player.use("customShapeStar1");
    arrangeCrest(player);
    player.take("key", "castleDoorKey");
    player.back();
}

} // namespace

void playCastle(Player& player) {
    if (!player.flag("stage1-castle", "mainDoorUnlocked"))
        findDoorKey(player);

    player.click("rightDoor");
    if (player.holds("glowingJar") && player.stageName() == "stage1-castle-stairs")
        player.use("glowingJar");
    if (player.stageName() == "stage1-castle-stairs-lit" && player.sees("button"))
        player.take("button", "hospitalSafeButton");
    player.back();
    leaveLocation(player, "castle");
}

namespace {

struct Castle : LocationTest {
    Castle() : LocationTest("castle") {}
};

TEST_P(Castle, IsFinishedWithNothingBroughtIn) {
    playCastle(player);
    EXPECT_THAT(player.items(), testing::IsEmpty());
}

TEST_P(Castle, RefusesWhatIsWrongAndNeverHoldsTheWaxTwice) {
    player.visit("stage1-castle-artefact");
    player.visit("stage1-castle-artefact-close");
    pressStones(player, {2, 2, 1, 5, 4, 7, 8, 9, 3, 6});
    EXPECT_FALSE(player.sees("hatchOpen"));
    player.back(2);

    fetchWax(player);
    mould(player, "moldableShape", 200, "customShapeSpikey");
    player.game().crashAndRestart();
    player.play();
    EXPECT_FALSE(player.sees("shapeInVice"));

    player.visit("stage1-castle-leftDoor");
    player.use("customShapeSpikey");
    EXPECT_FALSE(player.sees("steps"));
    EXPECT_THAT(player.items(), testing::ElementsAre("customShapeSpikey"));
}

PLAY_IN_EVERY_WAY(Castle);

} // namespace
} // namespace test
