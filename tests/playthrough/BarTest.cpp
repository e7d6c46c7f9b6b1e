/*
 * Plays the bar to its end and checks its codes, its magnet maze and the pictures that its views
 * share. Two chips, one from the jukebox and one from the piano, open a box with the door key in
 * it. The maze is a side branch that needs a magnet from elsewhere, so playBar skips it when there
 * is none, and the maze tests put one into the inventory themselves. leadKey carries the magnet
 * without letting go, and its callers decide where it is released.
 */
#include "mivra/inventory/Inventory.hpp"
#include "mivra/stage/Stage.hpp"
#include "tests/playthrough/RandomPlay.hpp"

namespace test {
namespace {

// Measured from the middle of the screen, like the corners of the routes, so player.centre() has
// to be added before use.
constexpr Point hole{-98, -124};

void pressJukebox(Player& player, std::initializer_list<const char*> directions) {
    player.inOneGo([&] {
        for (const char* direction : directions)
            player.click(with("button", "direction", direction));
    });
}

void playKeys(Player& player, std::initializer_list<int> keys) {
    player.inOneGo([&] {
        for (const int key : keys)
            player.click({"key", key});
    });
}

Point keyPlace(Player& player) {
    return player.prop("key").getPosition() - player.centre();
}

/// Takes the magnet to the key and then along a route, and is still holding it at the end.
void leadKey(Player& player, std::initializer_list<Point> route) {
    // A player who selects items has the magnet follow the pointer after this call. For one who
    // drags, the icon must also be pressed, and it stays pressed until the caller releases it.
    player.select("magnet");
    if (!player.habits().selectsItems)
        player.pressAt(player.game().mivra().inventory->getIconBounds("magnet")->centre());
    // The magnet only takes hold when it starts close to the key, so the route cannot begin before
    // this move.
    player.moveTo(player.prop("key").getPosition() + Point{0, -15});
    for (const Point corner : route) {
        player.moveTo(player.centre() + corner, 25);
        // Gives the key time to catch up at a corner before the magnet turns, since the walls
        // would hold back a key that lags behind.
        player.wait(300);
    }
}

void freeKey(Player& player) {
    player.inOneGo([&] {
        leadKey(player, {{-60, 16}, {108, 16}, {108, -54}, {-34, -54}, {-34, -128}, hole});
        // Letting go is a click for a player who selects items and a release for one who drags. It
        // has to happen at the hole, because that is where the key can be collected.
        player.habits().selectsItems ? player.clickAt(player.centre() + hole) : player.release();
    });
    // A failed ASSERT returns from this function only, so the calling test goes on to its own
    // checks.
    ASSERT_TRUE(player.holds("magnetKey"));
}

void findDoorKey(Player& player) {
    player.visit("stage3-bar-dartboard");
    player.back();
    player.visit("stage3-bar-jukebox");
    pressJukebox(player, {"south", "west", "northEast", "northWest", "southEast", "west"});
    player.takeIfThere("chip", "chip2");
    player.back();

    player.visit("stage3-bar-mirror");
    // An open hatch means that the tune has been played, and the chip, if still there, can be
    // taken from this view. Otherwise the tune itself leads to the chip. Both ways end one view
    // below the hall, so a single back() serves both.
    if (!player.sees("hatch")) {
        player.back();
        player.visit("stage3-bar-piano-keys");
        playKeys(player, {5, 9, 8, 6, 3});
    }
    player.takeIfThere("chip", "chip1");
    player.back();

    player.visit("stage3-bar-bar");
    player.inOneGo([&] {
        player.click("book");
        player.wait(500);
        player.click("blocker");
    });
    player.click("box");
    // A chip may be missing here because it is already in the box, and the other one alone then
    // opens it.
    for (const char* chip : {"chip1", "chip2"})
        if (player.holds(chip))
            player.use(chip);
    player.takeIfThere("key", "barDoorKey");
    player.back(2);
}

} // namespace

void playBar(Player& player) {
    if (!player.flag("stage3-bar", "mainDoorUnlocked"))
        findDoorKey(player);

    player.visit("stage3-bar-magnetPuzzle");
    // Without the magnet the maze cannot be solved, and without the key in sight it has been
    // solved already.
    if (player.holds("magnet") && player.sees("key"))
        freeKey(player);
    player.back();
    leaveLocation(player, "bar");
}

namespace {

struct Bar : LocationTest {
    Bar() : LocationTest("bar") {}

    void visitMazeWithMagnet() {
        player.game().mivra().inventory->pickupItem("magnet", true);
        player.visit("stage3-bar-magnetPuzzle");
    }
};

TEST_P(Bar, IsFinishedWithNothingBroughtIn) {
    playBar(player);
    EXPECT_THAT(player.items(), testing::IsEmpty());
}

TEST_P(Bar, RefusesWrongCodesAndTakesTheTuneInEitherOctave) {
    player.visit("stage3-bar-jukebox");
    // The extra "east" before the last press breaks the sequence that findDoorKey uses, so the
    // hatch must stay shut.
    pressJukebox(player, {"south", "west", "northEast", "northWest", "southEast", "east", "west"});
    EXPECT_FALSE(player.sees("hatch"));
    player.back();

    player.visit("stage3-bar-piano-keys");
    // The tune is 5, 9, 8, 6, 3, and the same notes lie seven keys apart. The first try has 15 in
    // place of 8 or 1, and the second ends on 4 in place of 3, so both must fail.
    playKeys(player, {5, 2, 15, 6, 3, 5, 2, 1, 6, 4});
    ASSERT_EQ(player.stageName(), "stage3-bar-piano-keys");
    // After a stray 7 comes the tune with each note moved by seven: 5 to 12, 9 to 2, 8 to 1, 6 to
    // 13 and 3 to 10. It must be accepted, so wrong keys before it do no harm.
    playKeys(player, {7, 12, 2, 1, 13, 10});
    player.take("chip", "chip1");
    player.back();

    player.visit("stage3-bar-bar");
    player.use("chip1", "box");
    EXPECT_EQ(player.stageName(), "stage3-bar-bar-box");
    // One chip is not enough: the stage would gain "-open" in its name if the box had opened.
    player.use("chip1");
    EXPECT_EQ(player.stageName(), "stage3-bar-bar-box");
}

TEST_P(Bar, GivesTheMazesKeyForTheMagnet) {
    visitMazeWithMagnet();
    freeKey(player);
    EXPECT_THAT(player.items(), testing::ElementsAre("magnetKey"));
    EXPECT_FALSE(player.sees("key"));
}

TEST_P(Bar, SaysHowTheMagnetWorksWhenItIsLetGoAwayFromTheKey) {
    visitMazeWithMagnet();
    const Point start = keyPlace(player);
    std::string caption;
    player.inOneGo([&] {
        player.useAt("magnet", player.centre() + Point{100, -100});
        // Read within the same go as the release, while the remark is still on the screen.
        caption = player.caption();
    });
    EXPECT_EQ(caption, "I'll have to start the magnet right by the key and lead it round the walls.");
    EXPECT_TRUE(player.holds("magnet"));
    EXPECT_NEAR(keyPlace(player).x, start.x, 3);
}

TEST_P(Bar, KeepsTheKeyWithinTheMazesWalls) {
    visitMazeWithMagnet();
    const Point start = keyPlace(player);
    player.inOneGo([&] {
        // An empty route only takes hold of the key and leaves the magnet beside it.
        leadKey(player, {});
        // These moves cut straight across the walls, and the long wait lets the key pull as far as
        // it can. It must still be above the shelf and inside the left side each time.
        for (const Point yank : {hole, Point{-230, 100}, Point{-98, -150}, Point{-230, -100}, hole}) {
            player.moveTo(player.centre() + yank, 1);
            player.wait(1000);
            EXPECT_GT(keyPlace(player).y, -7) << "It went through the shelf.";
            EXPECT_GT(keyPlace(player).x, -140) << "It went through the side.";
        }
        // The last yank left the magnet at the hole with the key still behind the walls. Going
        // round by the proper corners must work even after that.
        for (const Point corner : {Point{108, 16}, {108, -54}, {-34, -54}, {-34, -128}, hole}) {
            player.moveTo(player.centre() + corner, 25);
            player.wait(300);
        }
        EXPECT_TRUE(player.sees("collectableKey"));
        // Leading the key back out of the hole must withdraw the offer to collect it, so that
        // letting go now drops it instead.
        player.moveTo(player.centre() + Point{-34, -128}, 25);
        player.moveTo(player.centre() + Point{-34, -54}, 25);
        player.wait(300);
        EXPECT_FALSE(player.sees("collectableKey"));
        player.habits().selectsItems ? player.clickAt(player.centre()) : player.release();
        player.wait(1000);
        player.back();
    });
    player.visit("stage3-bar-magnetPuzzle");
    EXPECT_NEAR(keyPlace(player).y, -37, 8) << "It should lie on the shelf, where it was left.";
    player.back();

    // An x of 900 lies far outside the maze. A stored place like that must be given up on entry,
    // and the key put back where it started.
    player.game().stage().setFlag("keyPosition", platform::Value::Map{{"x", 900}, {"y", 0}}, "stage3-bar-magnetPuzzle");
    player.visit("stage3-bar-magnetPuzzle");
    EXPECT_NEAR(keyPlace(player).x, start.x, 3);
}

TEST_P(Bar, ShowsTheHatchesTheBoxAndTheMazeAsTheyAreFromEveryViewThatSeesThem) {
    constexpr std::string_view bar = "stage3-bar", counter = "stage3-bar-bar";
    // The order matters, since each step builds on the one before: the box needs both chips, and
    // the door needs the key from the box.
    const std::vector<Step> steps{
        {"with the jukebox open",
         [&] {
             player.visit("stage3-bar-jukebox");
             pressJukebox(player, {"south", "west", "northEast", "northWest", "southEast", "west"});
             player.back();
         }},
        {"with its chip taken",
         [&] {
             player.visit("stage3-bar-jukebox");
             player.take("chip", "chip2");
             player.back();
         }},
        {"with the box open",
         [&] {
             player.visit("stage3-bar-piano-keys");
             playKeys(player, {5, 9, 8, 6, 3});
             player.take("chip", "chip1");
             player.back();
             player.visit("stage3-bar-bar");
             player.click("box");
             player.use("chip1");
             player.use("chip2");
             // The box opens into a stage of its own, and the two steps back are counted from
             // there.
             player.waitForStage("stage3-bar-bar-box-open");
             player.back(2);
         }},
        {"with the key taken",
         [&] {
             player.visit("stage3-bar-bar");
             player.click("box");
             player.take("key", "barDoorKey");
             player.back(2);
         }},
        {"with the maze key freed",
         [&] {
             visitMazeWithMagnet();
             freeKey(player);
             player.back();
         }},
        {"with the door unlocked", [&] { player.use("barDoorKey", "mainDoor"); }},
    };
    // The open box is only there to be looked into once it is open.
    expectSeen(player,
               {{{bar, counter}, "jukeboxHatch", "-++++++"},
                {{bar, counter}, "jukeboxChip", "-+-----"},
                {{bar, counter}, "key", "---+---"},
                {{bar, counter, "box", "stage3-bar-bar-box-open"}, "jukeboxHatch", "...++++"},
                {{bar, "stage3-bar-mirror"}, "mazeKey", "+++++--"},
                {{bar, "stage3-bar-jukebox"}, "exitOpen", "------+"},
                {{bar, "stage3-bar-magnetPuzzle"}, "exitOpen", "------+"}},
               steps);
}

PLAY_IN_EVERY_WAY(Bar);

TEST(RandomPlay, LeavesTheBarFinishable) {
    finishAfterRandomPlay("bar", playBar);
}

} // namespace
} // namespace test
