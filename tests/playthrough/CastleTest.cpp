/*
 * Plays the castle to its end and checks that each puzzle's state shows in the other views. A
 * single lump of wax links the puzzles: it comes from the stones, is moulded into a pentagon for
 * the left door, and is then taken back out and moulded into the star that completes the crest.
 * The golden shapes and the chest key lie behind that door, so climbSteps has to run before
 * completeCrest. fetchWax finds the lump wherever earlier play left it, and so playCastle can also
 * finish after random play.
 */
#include "tests/playthrough/RandomPlay.hpp"

#include "mivra/inventory/Inventory.hpp"
#include "mivra/props/States.hpp"

namespace test {
namespace {

void pressStones(Player& player, std::initializer_list<int> order) {
    player.inOneGo([&] {
        for (const int stone : order)
            player.click({"button", stone});
    });
}

// The wax is "moldableShape" until it is first moulded and some "customShape" afterwards. An empty
// string means that it is not in hand.
std::string waxInHand(Player& player) {
    for (const std::string& item : player.items())
        if (item == "moldableShape" || item.starts_with("customShape"))
            return item;
    return {};
}

/// There is one lump, and it may have been left in the stone, the door or the crest.
void fetchWax(Player& player) {
    // The places where the wax may be fixed are tried first. The stones are the last resort, used
    // only when it is neither placed, nor in hand, nor in the vice.
    if (player.flag("stage1-castle-leftDoor", "shape2Placed")) {
        player.visit("stage1-castle-leftDoor");
        player.take("shape2", "customShapePentagon");
        player.back();
    } else if (player.flag("stage1-castle-table", "customShapePlaced")) {
        player.visit("stage1-castle-table");
        player.click("woodenBox");
        // Clicking the wax star takes it off the crest and back into the hand.
        player.click(with("symbol", "name", "|wax shape|"));
        player.back(2);
    } else if (waxInHand(player).empty() && !player.sees("shapeInVice")) {
        player.visit("stage1-castle-artefact");
        player.visit("stage1-castle-artefact-close");
        pressStones(player, {2, 1, 5, 4, 7, 8, 9, 6, 3});
        player.take("shape", "moldableShape");
        player.back(2);
    }
}

/// `height` is that of the shape's stop, from the middle of the screen.
void mould(Player& player, float height, std::string_view result) {
    fetchWax(player);
    player.visit("stage1-castle-vice");
    // After fetchWax the lump is either in the vice or in hand, so waxInHand cannot come back
    // empty here.
    if (!player.sees("shape"))
        player.use(waxInHand(player));
    // Turns the wanted height into a distance from where the slider stands now. With the slider 30
    // above the middle and a height of -45, the drag is -75.
    player.dragBy("slider", {0, player.centre().y + height - player.prop("slider").getY()});
    player.take("shape", result);
    player.back();
}

/// Any corner takes any of the four stars; `waxCorner` is the one that gets the star of wax.
void arrangeCrest(Player& player, int waxCorner) {
    std::array layout{"star1", "star2", "star3", "customShape3", "circle", "triangle", "moon", "square"};
    // The layout starts with the wax star in corner 4. A `waxCorner` of 2 gives star1,
    // customShape3, star3, star2, while 4 swaps it with itself. Only 1 to 4 will do, since a
    // higher number would move a star into the place of another symbol.
    std::swap(layout[3], layout[waxCorner - 1]);
    // The crest may be complete before the eighth slot is reached. The puzzle then closes, and its
    // symbols must not be looked up any more.
    for (int slot = 1; slot <= 8 && player.stageName() == "stage1-castle-table-crestPuzzle"; ++slot) {
        const Target symbol = with("symbol", "shape", layout[slot - 1]);
        // A symbol that already lies in its slot is left alone, so a crest half laid by earlier
        // play is carried on from where it stands.
        if (player.prop(symbol).getPosition() != player.prop(nth(slot, "slot")).getPosition())
            player.drag(symbol, nth(slot, "slot"));
    }
}

void watchLamps(Player& player) {
    player.takeIfThere("plate", "plate");
    player.visit("stage1-castle-table");
    player.inOneGo([&] {
        player.click("book");
        player.wait(500);
        player.click("blocker");
    });
    // Once the plate is in the device it is no longer held, and the button can be pressed straight
    // away.
    if (player.holds("plate"))
        player.use("plate", "device");
    player.visit("stage1-castle-table-platePuzzle");
    player.click("button");
    player.back(2);
}

void climbSteps(Player& player) {
    // The hall shows whether the left door has been opened. If it has, moulding a pentagon would
    // only undo a shape that may be needed elsewhere.
    if (!player.sees("leftDoorOpen"))
        mould(player, -45, "customShapePentagon");
    player.visit("stage1-castle-leftDoor");
    if (!player.sees("steps"))
        player.use("customShapePentagon");
    player.visit("stage1-castle-leftDoor-steps");
    player.takeIfThere("shapes", "goldenShapes");
    player.takeIfThere("key", "chestKey");
    player.back(2);
}

void completeCrest(Player& player, int waxCorner) {
    player.visit("stage1-castle-chair");
    player.back();
    // This takes the pentagon out of the left door again if it is still there. The door stays open
    // without it.
    mould(player, -12, "customShapeStar1");
    player.visit("stage1-castle-table");
    // The key is spent on the first opening, after which a plain click opens the box.
    player.holds("chestKey") ? player.use("chestKey", "woodenBox") : player.click("woodenBox");
    if (player.holds("goldenShapes"))
        player.use("goldenShapes");
    player.use("customShapeStar1");
    arrangeCrest(player, waxCorner);
    // Completing the crest returns to the table, so one step back reaches the hall.
    player.back();
}

void findDoorKey(Player& player, int waxCorner = 4) {
    watchLamps(player);
    climbSteps(player);
    // A completed crest must not be taken up again, because fetchWax would go looking for wax that
    // is now part of it.
    if (!player.flag("stage1-castle-table", "flagCompleted"))
        completeCrest(player, waxCorner);
    player.visit("stage1-castle-table");
    player.takeIfThere("key", "castleDoorKey");
    player.back();
}

} // namespace

void playCastle(Player& player) {
    if (!player.flag("stage1-castle", "mainDoorUnlocked"))
        findDoorKey(player);

    player.click("rightDoor");
    // The jar comes from another location. Without it the stairs stay dark, and the button is left
    // behind without holding up the way out.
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
    // The right order is 2, 1, 5, 4, 7, 8, 9, 6, 3. Here the first stone is doubled and the last
    // two are swapped.
    pressStones(player, {2, 2, 1, 5, 4, 7, 8, 9, 3, 6});
    EXPECT_FALSE(player.sees("hatchOpen"));
    player.back(2);

    mould(player, 77, "customShapeSpikey");
    // The shape has just gone from the vice into the hand. If a restart brought back only one half
    // of that move, the wax would be in both places.
    player.game().crashAndRestart();
    player.play();
    EXPECT_FALSE(player.sees("shapeInVice"));

    player.visit("stage1-castle-leftDoor");
    // The door takes the pentagon only, and the wrong shape must stay in hand so that it can be
    // moulded again.
    player.use("customShapeSpikey");
    EXPECT_FALSE(player.sees("steps"));
    EXPECT_THAT(player.items(), testing::ElementsAre("customShapeSpikey"));
}

TEST_P(Castle, ShowsTheViceInTheHallAtTheStopItWasLeftAt) {
    const auto stop = [&] { return player.prop("viceStop").as<mivra::props::States>().getState(); };
    EXPECT_EQ(stop(), "1");
    mould(player, -45, "customShapePentagon");
    EXPECT_EQ(stop(), "2");
}

TEST_P(Castle, ShowsTheCompletedCrestOnTheTableWithItsWaxStarWhereItWasLaid) {
    player.visit("stage1-castle-table");
    EXPECT_FALSE(player.sees("crest"));
    player.back();
    findDoorKey(player, 2);
    player.visit("stage1-castle-table");
    EXPECT_TRUE(player.sees("crest"));
    // The state of the picture is the corner that holds the wax star, here the 2 passed to
    // findDoorKey.
    EXPECT_EQ(player.prop("crest").as<mivra::props::States>().getState(), "2");
}

/// Every picture that a view shows of another puzzle's work, as "stage prop".
std::vector<std::string> sightsOfOtherPuzzles(Player& player) {
    std::vector<std::string> found;
    // Notes only the pictures that are seen, under the name of the current stage, so the same id
    // counts separately in each view.
    const auto look = [&](std::initializer_list<const char*> ids) {
        for (const char* id : ids)
            if (player.sees(id))
                found.push_back(player.stageName() + " " + id);
    };
    look({"artefactNiche", "artefactShape", "shapesOnStairs", "crest"});
    player.visit("stage1-castle-artefact");
    look({"jarGlow", "hatchOpen", "shape", "exitOpen"});
    player.visit("stage1-castle-artefact-close");
    look({"plate"});
    player.back(2);
    player.visit("stage1-castle-chair");
    look({"leftDoorOpen", "shapesOnStairs", "keyOnStairs", "rightDoorShape", "exitOpen"});
    player.back();
    player.visit("stage1-castle-leftDoor");
    look({"exitOpen"});
    player.back();
    player.visit("stage1-castle-vice");
    look({"leftDoorOpen"});
    player.back();
    player.visit("stage1-castle-table");
    look({"jarGlow", "exitOpen"});
    player.visit("stage1-castle-table-platePuzzle");
    look({"chestOpen", "crest", "exitOpen"});
    player.back();
    // A locked box does not open, so the crest's own view can only be inspected after that.
    if (player.flag("stage1-castle-table", "boxUnlocked")) {
        player.click("woodenBox");
        look({"hatch", "key", "exitOpen"});
        player.back();
    }
    player.back();
    return found;
}

TEST_P(Castle, ShowsWhatEachPuzzleHasChangedInEveryViewThatSeesIt) {
    using mivra::props::States;
    using testing::Each;
    using testing::ElementsAre;
    using testing::UnorderedElementsAreArray;
    std::vector<std::string> expected{"stage1-castle-artefact-close plate"};
    // Keeps a running list of all the sights and compares it as a whole. A picture that turns up
    // early, or stays on too long, fails the test just as a missing one does. It has to be called
    // from the hall, where the tour begins.
    const auto expect = [&](std::vector<std::string> shown, std::vector<std::string> gone = {}) {
        expected.insert(expected.end(), shown.begin(), shown.end());
        std::erase_if(expected, [&](const std::string& sight) { return std::ranges::find(gone, sight) != gone.end(); });
        EXPECT_THAT(sightsOfOtherPuzzles(player), UnorderedElementsAreArray(expected));
    };
    expect({});

    player.visit("stage1-castle-artefact");
    player.take("plate", "plate");
    player.visit("stage1-castle-artefact-close");
    pressStones(player, {2, 1, 5, 4, 7, 8, 9, 6, 3});
    player.back(2);
    expect({"stage1-castle artefactNiche", "stage1-castle artefactShape", "stage1-castle-artefact hatchOpen",
            "stage1-castle-artefact shape"},
           {"stage1-castle-artefact-close plate"});

    player.visit("stage1-castle-artefact");
    player.visit("stage1-castle-artefact-close");
    player.take("shape", "moldableShape");
    player.back(2);
    mould(player, -45, "customShapePentagon");
    player.visit("stage1-castle-leftDoor");
    player.use("customShapePentagon");
    player.back();
    expect({"stage1-castle shapesOnStairs", "stage1-castle-chair leftDoorOpen", "stage1-castle-chair shapesOnStairs",
            "stage1-castle-chair keyOnStairs", "stage1-castle-chair rightDoorShape", "stage1-castle-vice leftDoorOpen"},
           {"stage1-castle artefactShape", "stage1-castle-artefact shape"});

    // The door is open by now, so this only collects the shapes and the key, without moulding
    // anything.
    climbSteps(player);
    player.visit("stage1-castle-table");
    player.use("chestKey", "woodenBox");
    player.use("goldenShapes");
    player.back();
    const auto laidOut = [&] {
        std::vector<std::string> symbols;
        // An empty string stands for a slot that shows nothing, which keeps the position in the
        // list equal to the slot number less one.
        for (int slot = 1; slot <= 8; ++slot)
            symbols.push_back(player.sees({"slot", slot}) ? player.prop({"slot", slot}).as<States>().getState() : "");
        return symbols;
    };
    // The golden shapes fill seven slots as they are first laid out, and the eighth waits for the
    // wax star.
    EXPECT_THAT(laidOut(), ElementsAre("circle", "moon", "square", "star1", "triangle", "star2", "star3", ""));
    player.back();

    completeCrest(player, 2);
    expect(
        {"stage1-castle crest", "stage1-castle-table-platePuzzle chestOpen", "stage1-castle-table-platePuzzle crest",
         "stage1-castle-table-crestPuzzle hatch", "stage1-castle-table-crestPuzzle key"},
        // The shapes and the key were taken, and the star moulded from the pentagon, which came out of the door again.
        {"stage1-castle shapesOnStairs", "stage1-castle-chair shapesOnStairs", "stage1-castle-chair keyOnStairs",
         "stage1-castle-chair rightDoorShape"});
    EXPECT_EQ(player.prop("crest").as<States>().getState(), "2");

    player.visit("stage1-castle-table");
    // The finished crest has its own picture, so the loose symbols must be gone from the table.
    EXPECT_THAT(laidOut(), Each(""));
    player.take("key", "castleDoorKey");
    player.back();
    // Nothing in the castle gives the jar, so it is put into the inventory directly.
    player.game().mivra().inventory->pickupItem("glowingJar", true);
    player.click("rightDoor");
    player.use("glowingJar");
    player.back();
    expect({"stage1-castle-artefact jarGlow", "stage1-castle-table jarGlow"}, {"stage1-castle-table-crestPuzzle key"});

    player.use("castleDoorKey", "mainDoor");
    expect({"stage1-castle-artefact exitOpen", "stage1-castle-chair exitOpen", "stage1-castle-leftDoor exitOpen",
            "stage1-castle-table exitOpen", "stage1-castle-table-platePuzzle exitOpen",
            "stage1-castle-table-crestPuzzle exitOpen"});
}

PLAY_IN_EVERY_WAY(Castle);

TEST(RandomPlay, LeavesTheCastleFinishable) {
    finishAfterRandomPlay("castle", playCastle);
}

} // namespace
} // namespace test
