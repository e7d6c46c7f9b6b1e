/*
 * Solves the alley and checks each of its puzzles, alone and as seen from other views. findDoorKey
 * strings the helpers together in the order in which they feed each other: the shutters' view
 * gives a pipe piece, the sign cabinet gives the shutter key, the pipes give stones for the
 * scales, and the shutters give the door key. Progress is read from the game's flags and
 * inventory, so playAlley can also finish a place that random play left half solved. Several tests
 * call the same helpers to reach the state that they are about.
 */
#include "mivra/flags/Flags.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/props/States.hpp"
#include "mivra/stage/Stage.hpp"
#include "tests/playthrough/RandomPlay.hpp"

#include <map>
#include <set>

namespace test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

// All signs share the ID "sign", so a particular one is picked out by its symbol; the bare ID
// stands for whichever sign is found.
Target sign(const char* symbol) {
    return with("sign", "symbol", symbol);
}

// Gives a point for useAt. Slots are numbered within each level, so an index alone would not tell
// the top slot 1 from the bottom one.
Point bracket(Player& player, const char* level, int slot) {
    return player.prop({"slot", {{"position", level}, {"index", slot}}}).getPosition();
}

void lookAround(Player& player) {
    player.visit("stage3-alley-bottle");
    player.inOneGo([&] {
        player.click("book");
        player.wait(500);
        player.click("blocker");
    });
    // Loose signs have the same prop ID in every view, and the view decides which item it is: the
    // bird here, the apple in the alley itself and the hand by the iron cube.
    player.takeIfThere("straySign", "signBird");
    player.back();
    player.takeIfThere("straySign", "signApple");
    player.visit("stage3-alley-scales");
    player.visit("stage3-alley-scales-cube");
    player.takeIfThere("straySign", "signHand");
    player.back(2);

    player.visit("stage3-alley-neonSign");
    // Orange has to light the closed sign and yellow the open one, never both: after orange,
    // nowClosed has an alpha of 1 and nowOpen has not.
    for (const auto& [colour, isOpen] : {std::pair("orange", false), std::pair("yellow", true)}) {
        player.click(with("button", "colour", colour));
        player.wait(3500);
        EXPECT_EQ(player.prop("nowOpen").visual().alpha == 1, isOpen) << colour;
        EXPECT_EQ(player.prop("nowClosed").visual().alpha == 1, !isOpen) << colour;
    }
    player.back();
}

/// Clears the cabinet, and hangs the right signs from the inventory.
void arrangeSigns(Player& player, bool takesKey = true) {
    player.visit("stage3-alley-signs");
    // Asked anew before each move, since the cabinet can become solved by any of them, and a
    // solved one is to be left as it is.
    const auto isSolved = [&] { return bool(player.flag("stage3-alley-signs", "signsSolved")); };
    player.inOneGo([&] {
        // Takes the signs down one by one, whichever comes first, so that covered ones come to
        // light and are taken too. The wait lets each removal finish before the next look.
        while (!isSolved() && player.sees("sign")) {
            player.click("sign");
            player.wait(3500);
        }
    });
    // The slot advances only when a sign is hung: fish on 1, noose on 2, clock on 3, pen on 4. If
    // the cabinet was solved from the start, nothing is hung at all.
    int slot = 0;
    for (const char* item : {"signFish", "signNoose", "signClock", "signPen"})
        if (!isSolved())
            player.useAt(item, player.prop({"slot", ++slot}).getPosition());
    // Passing false leaves the key in the cabinet, for the test that looks at it from outside with
    // the key and without.
    if (takesKey)
        player.takeIfThere("key", "shutterKey");
    player.back();
}

void fetchPipes(Player& player) {
    player.visit("stage3-alley-shutters");
    player.takeIfThere("pipes", "pipePiece1");
    player.takeIfThere("straySign", "signTree");
    player.back();
}

void runBall(Player& player) {
    player.inOneGo([&] {
        player.use("ball");
        for (int glance = 0; glance < 3; ++glance)
            player.wait(500);
        player.wait(3000);
    });
}

// Leaves the player in the pipes' view whether or not there was anything to solve, so the caller
// takes what it needs there and then goes back.
void solvePipes(Player& player) {
    player.visit("stage3-alley-pipes");
    if (!player.flag("stage3-alley-pipes", "pipesSolved")) {
        // The ball has to be in the inventory for runBall, and an earlier run may have left it on
        // the board.
        player.takeIfThere("ball", "ball");
        // Any pipes already laid are dragged off to the right first, so a wrong layout from
        // earlier play cannot get in the way. The loop ends only when no pipe is left in sight.
        while (player.sees("pipe"))
            player.dragBy("pipe", {230, 0});
        // The one layout used here as right: piece 1 in the first slot on top, piece 2 in the
        // second slot in the middle, piece 3 in the first slot at the bottom.
        player.useAt("pipePiece1", bracket(player, "top", 1));
        player.useAt("pipePiece2", bracket(player, "middle", 2));
        player.useAt("pipePiece3", bracket(player, "bottom", 1));
        runBall(player);
    }
}

void fetchStones(Player& player) {
    solvePipes(player);
    player.takeIfThere("hatchLeftShapes", "shapePyramid");
    player.takeIfThere("hatchRightShapes", "shapeCube");
    player.back();
}

// Expects the player to be in the shutters' view with the shutters unlocked; a locked one stays at
// position 1 however often it is clicked. {4, 2, 1, 5} puts shutter 1 at position 4 and shutter 4
// at position 5. A shutter at 5 goes down again with the next click, so a target that was passed
// on the way up can still be reached.
void setShutters(Player& player, std::array<int, 4> steps) {
    for (int shutter = 1; shutter <= 4; ++shutter)
        player.clickUntil({"shutter", shutter}, [&] {
            return player.flag("stage3-alley-shutters", fmt::format("shutter{}Position", shutter)) ==
                   steps[shutter - 1];
        });
}

void findDoorKey(Player& player) {
    lookAround(player);
    fetchPipes(player);
    arrangeSigns(player);
    fetchStones(player);

    player.visit("stage3-alley-scales");
    // Only stones still in hand are laid, since some may be on the scales already. The shutters do
    // not wait for them: the shutter key alone is enough to turn those.
    for (const char* stone : {"shapeRhomboid", "shapePyramid", "shapeCube", "shapeRectangle"})
        if (player.holds(stone))
            player.use(stone);
    player.back();

    player.visit("stage3-alley-shutters");
    if (player.holds("shutterKey"))
        player.use("shutterKey", "shutterLock");
    setShutters(player, {4, 2, 1, 5});
    player.takeIfThere("key", "alleyDoorKey");
    player.back();
}

} // namespace

void playAlley(Player& player) {
    if (!player.flag("stage3-alley", "mainDoorUnlocked"))
        findDoorKey(player);

    // Done even when the door is already unlocked. No step here picks up the magnet key, so
    // without one brought along the box stays shut, its key is passed over, and the step back
    // leads out of the closed box's view instead of the open one's.
    player.click("keyBox");
    if (player.holds("magnetKey"))
        player.use("magnetKey", "box");
    if (player.stageName() == "stage3-alley-blueKeyBox-open")
        player.takeIfThere("key", "stage3Key");
    player.back();
    leaveLocation(player, "alley");
}

namespace {

struct Alley : LocationTest {
    Alley() : LocationTest("alley") {}
};

TEST_P(Alley, IsFinishedWithNothingBroughtIn) {
    playAlley(player);
    EXPECT_THAT(player.items(), IsEmpty());
}

TEST_P(Alley, CountsOnlyTheTopSignsAndLosesNoneInMidDrag) {
    player.take("straySign", "signApple");
    player.visit("stage3-alley-signs");
    // The sign is picked up and held in mid-air, off every hook, when the game restarts; it must
    // be in the cabinet again afterwards.
    player.pressAt(player.reach(sign("fish")));
    player.moveTo(player.centre() + Point{0, -100});
    player.game().restart();
    player.play();
    ASSERT_TRUE(player.sees(sign("fish")));

    // The hooks start as noose, pen, fish, clock. A sign may hang over another, so signs are
    // parked: pen over fish, noose to 2, clock to 1, pen to 4, apple over pen, clock over noose,
    // fish to 1, clock to 3. That leaves fish, noose, clock and the pen under the apple, right but
    // for the covered pen.
    player.drag(sign("pen"), {"slot", 3});
    player.drag(sign("noose"), {"slot", 2});
    player.drag(sign("clock"), {"slot", 1});
    player.drag(sign("pen"), {"slot", 4});
    player.useAt("signApple", player.prop({"slot", 4}).getPosition());
    player.drag(sign("clock"), {"slot", 2});
    player.drag(sign("fish"), {"slot", 1});
    player.drag(sign("clock"), {"slot", 3});
    EXPECT_FALSE(player.sees("hatch")) << "The apple lies on the pen.";

    // Taking the apple away uncovers the pen, which solves the cabinet with no further move. The
    // apple does not stay in the inventory either, as the next check shows.
    player.click(sign("apple"));
    player.take("key", "shutterKey");
    EXPECT_THAT(player.items(), ElementsAre("shutterKey"));

    player.game().mivra().inventory->pickupItem("magnetKey", true);
    // The cabinet's view also holds the hatch that the magnet key opens, so the box can be opened
    // from here.
    player.use("magnetKey", "hatch");
    player.take("key", "stage3Key");
}

TEST_P(Alley, HangsOnlyTheSignsItHasFromADamagedSave) {
    // One list per hook. "ghost" and the capitalised "Fish" are no known symbols and 7 is no text,
    // so each stands for a different kind of damage.
    player.game().mivra().flags->set(
        "game-stages-stage3-alley-signs-currentSequence",
        platform::Value::parse(R"([["noose"], ["ghost", "pen"], ["fish", "Fish"], ["clock", 7]])"));
    player.visit("stage3-alley-signs");
    // Entering the cabinet repairs the save: an unknown name becomes "empty" and keeps its place
    // in the stack, while the number is dropped altogether. The four real signs survive.
    EXPECT_EQ(player.flag("stage3-alley-signs", "currentSequence"),
              platform::Value::parse(R"([["noose"], ["empty", "pen"], ["fish", "empty"], ["clock"]])"));
    for (const char* symbol : {"noose", "pen", "fish", "clock"})
        EXPECT_TRUE(player.sees(sign(symbol))) << symbol;

    // The same moves as in the test above, without the apple, so they end in fish, noose, clock,
    // pen.
    for (const auto& [symbol, slot] :
         {std::pair("pen", 3), {"noose", 2}, {"clock", 1}, {"pen", 4}, {"clock", 2}, {"fish", 1}, {"clock", 3}})
        player.drag(sign(symbol), {"slot", slot});
    EXPECT_TRUE(player.flag("stage3-alley-signs", "signsSolved"));
}

TEST_P(Alley, SaysThatACoveredSignIsStillThereAndWhereTheSpareOnesGo) {
    player.take("straySign", "signApple");
    player.visit("stage3-alley-signs");
    std::string caption;
    // Captions go away by themselves, so each is read in the same go as the move that causes it.
    player.inOneGo([&] {
        player.useAt("signApple", player.prop({"slot", 1}).getPosition());
        caption = player.caption();
    });
    EXPECT_EQ(caption, "It hangs over the old sign, which is still there underneath.");

    // With the apple and the pen in the inventory, hook 2 is free for the noose, which frees hook
    // 1 for the fish, which frees hook 3 for the clock, which frees hook 4 for the pen.
    player.click(sign("apple"));
    player.click(sign("pen"));
    player.drag(sign("noose"), {"slot", 2});
    player.drag(sign("fish"), {"slot", 1});
    player.drag(sign("clock"), {"slot", 3});
    player.inOneGo([&] {
        player.useAt("signPen", player.prop({"slot", 4}).getPosition());
        // The closing remark comes a moment after the last sign is hung, so it would be missed
        // without the wait.
        player.wait(600);
        caption = player.caption();
    });
    EXPECT_EQ(caption, "I'll leave the spare signs in the cabinet; they've done their bit.");
    EXPECT_THAT(player.items(), IsEmpty());
}

TEST_P(Alley, CarriesTheBallThroughTheRingsOnlyWhenThePipesAreRight) {
    fetchPipes(player);
    player.visit("stage3-alley-pipes");
    player.take("ball", "ball");
    player.useAt("pipePiece2", bracket(player, "middle", 1));
    EXPECT_TRUE(player.holds("pipePiece2")) << "It would lead off the board.";

    // Piece 1 goes into the slot that piece 3 already fills; piece 3 must come back to the
    // inventory instead of being lost.
    player.useAt("pipePiece3", bracket(player, "top", 1));
    player.useAt("pipePiece1", bracket(player, "top", 1));
    EXPECT_THAT(player.items(), Contains("pipePiece3"));
    player.useAt("pipePiece2", bracket(player, "middle", 2));
    // The second bottom slot is the single mistake in this layout, enough to keep the hatch shut.
    // Below, the ball is taken back and only this pipe is moved before the next try.
    player.useAt("pipePiece3", bracket(player, "bottom", 2));
    runBall(player);
    EXPECT_FALSE(player.sees("hatchLeft"));

    player.takeIfThere("ball", "ball");
    player.drag({"pipe", {{"position", "bottom"}, {"pipe", "right"}}},
                {"slot", {{"position", "bottom"}, {"index", 1}}});
    player.inOneGo([&] {
        player.use("ball");
        const mivra::Prop& ball = player.prop("ball");
        // Ring positions are offsets from the centre of the screen, 72 apart in height. Each round
        // waits until the ball is as low as the ring, then wants it within 8 of the ring sideways:
        // the second ring is passed at about 76 left of the centre and 8 below it.
        for (const Point ring : {Point{-26, -64}, Point{-76, 8}, Point{-26, 80}}) {
            player.waitUntil([&] { return ball.getY() >= player.centre().y + ring.y; }, "the ball to roll on", 3000);
            EXPECT_NEAR(ball.getX(), player.centre().x + ring.x, 8);
            player.clickAt(ball.getPosition());
            EXPECT_TRUE(ball.isVisible()) << "A moving ball cannot be caught.";
        }
        player.wait(3000);
    });
    EXPECT_TRUE(player.sees("hatchLeftShapes"));
}

TEST_P(Alley, KeepsTheShuttersDownUntilUnlockedAndTurnsThemAtTheTop) {
    player.visit("stage3-alley-shutters");
    player.click({"shutter", 1});
    EXPECT_EQ(player.flag("stage3-alley-shutters", "shutter1Position"), 1);

    player.game().mivra().inventory->pickupItem("shutterKey", true);
    // The key works on a shutter as well as on the lock that findDoorKey uses.
    player.use("shutterKey", {"shutter", 2});
    // Only shutter 1 is wrong here, at 5 instead of 4. One more click turns it back down a step,
    // which completes the setting, and the key is still there after leaving and coming back.
    setShutters(player, {5, 2, 1, 5});
    EXPECT_FALSE(player.sees("key"));
    player.click({"shutter", 1});
    player.back();
    player.visit("stage3-alley-shutters");
    player.take("key", "alleyDoorKey");
}

TEST_P(Alley, ShowsEachPuzzleAsItIsFromEveryViewThatSeesIt) {
    constexpr std::string_view alley = "stage3-alley", bottle = "stage3-alley-bottle", pipes = "stage3-alley-pipes";
    constexpr std::string_view scales = "stage3-alley-scales";
    // The steps build on each other and cannot be reordered: the stones laid in one were fetched
    // in the step before it, and the last one uses the key taken two steps earlier.
    const std::vector<Step> steps{
        {"with two signs taken",
         [&] {
             player.visit("stage3-alley-bottle");
             player.take("straySign", "signBird");
             player.back();
             player.take("straySign", "signApple");
         }},
        {"with the signs hung",
         [&] {
             fetchPipes(player);
             arrangeSigns(player);
         }},
        {"with the pipes solved",
         [&] {
             solvePipes(player);
             player.back();
         }},
        {"with the stones fetched", [&] { fetchStones(player); }},
        {"with the shutters unlocked",
         [&] {
             player.visit("stage3-alley-scales");
             for (const char* stone : {"shapeRhomboid", "shapePyramid", "shapeCube", "shapeRectangle"})
                 player.use(stone);
             player.back();
             player.visit("stage3-alley-shutters");
             player.use("shutterKey", "shutterLock");
             player.back();
         }},
        {"with the shutters set",
         [&] {
             player.visit("stage3-alley-shutters");
             setShutters(player, {4, 2, 1, 5});
             player.back();
         }},
        {"with the key taken",
         [&] {
             player.visit("stage3-alley-shutters");
             player.take("key", "alleyDoorKey");
             player.back();
         }},
        {"with the key box open",
         [&] {
             player.game().mivra().inventory->pickupItem("magnetKey", true);
             player.visit("stage3-alley-signs");
             player.use("magnetKey", "hatch");
             // Using the magnet key on the cabinet's hatch leads to the open key box by itself, so
             // the step back has to wait for that stage.
             player.waitForStage("stage3-alley-blueKeyBox-open");
             player.back();
         }},
        {"with the door unlocked", [&] { player.use("alleyDoorKey", "mainDoor"); }},
    };
    // Ten marks, one for the start and one after each of the nine steps. For runHatchLeftShapes,
    // "---+------" means that the stones are seen only between solving the pipes and fetching
    // them.
    expectSeen(player,
               {{{alley}, "birdSign", "+---------"},
                {{alley, bottle}, "appleSign", "+---------"},
                {{alley}, "treeSign", "++--------"},
                // Never taken: the solved cabinet leaves the loose signs where they lie.
                {{alley}, "handSign", "++++++++++"},
                {{alley, bottle}, "handSign", "++++++++++"},
                {{alley}, "leaningPipes", "++--------"},
                {{alley}, "runHatchLeft", "---+++++++"},
                {{alley}, "runHatchLeftShapes", "---+------"},
                {{alley}, "runLamps", "---+++++++"},
                {{alley, scales}, "runLamps", "---+++++++"},
                {{alley, pipes}, "light", "---+++++++"},
                {{alley}, "shutterLamp", "-----+++++"},
                {{alley}, "shopHatch", "------++++"},
                {{alley}, "shopKey", "------+---"},
                {{alley, scales}, "keyBoxOpen", "--------++"},
                {{alley}, "keyBoxPrize", "--------++"},
                {{alley, bottle}, "keyBoxPrize", "--------++"},
                {{alley}, "cabinetOpen", "--++++++++"},
                {{alley, bottle}, "cabinetHatch", "--++++++++"},
                {{alley, scales, "stage3-alley-scales-cube"}, "cabinetOpen", "--++++++++"},
                {{alley, scales}, "exitOpen", "---------+"},
                // The iron cube is looked at from the scales.
                {{alley, scales, "stage3-alley-scales-cube"}, "exitOpen", "---------+"},
                {{alley, pipes}, "exitOpen", "---------+"},
                {{alley, "stage3-alley-shutters"}, "exitOpen", "---------+"}},
               steps);
}

TEST_P(Alley, ShowsThePipesAndTheBallFromTheScalesAsTheYardDoes) {
    // Describes each visible pipe by level, piece and slot, not by where it is drawn, so views of
    // different scale can be compared. As a set it does not depend on the order of the props.
    const auto laid = [&] {
        std::set<std::string> pipes;
        for (const mivra::Prop* pipe : player.game().stage().getProps("pipe"))
            if (pipe->isVisible())
                pipes.insert(fmt::format("{} {} {}", (*pipe)["position"].text(), (*pipe)["piece"].text(),
                                         (*pipe)["slot"].integer()));
        return pipes;
    };
    fetchPipes(player);
    solvePipes(player);
    player.back();
    const std::set<std::string> fromTheYard = laid();
    // Without this count, two views that both showed no pipes would pass as equal.
    EXPECT_EQ(fromTheYard.size(), 3U);
    player.visit("stage3-alley-scales");
    EXPECT_EQ(laid(), fromTheYard);
    EXPECT_TRUE(player.sees("ballUnderPipes"));
}

TEST_P(Alley, HangsTheShuttersAtTheSillUntilUnlockedSeenFromNearAndFar) {
    const auto heights = [&] {
        player.visit("stage3-alley-shutters");
        // Read before going back, because afterwards the same prop name finds the shutter of the
        // main view.
        const float near = player.prop({"shutter", 3}).visual().y;
        player.back();
        return std::pair(player.prop({"shutter", 3}).visual().y, near);
    };
    const auto [farLocked, nearLocked] = heights();
    // Sets the flag alone and clicks no shutter, so a change in height can come only from the
    // unlocking. A smaller y is higher up.
    setFlag(player, "stage3-alley-shutters", "shuttersUnlocked");
    const auto [farUnlocked, nearUnlocked] = heights();
    EXPECT_LT(nearUnlocked, nearLocked) << "The first step is above the sill.";
    EXPECT_LT(farUnlocked, farLocked) << "The main view shows the same.";
}

TEST_P(Alley, HangsASelectedSignOnTheEmptyHookThatIsClicked) {
    player.visit("stage3-alley-signs");
    // Takes the fish down from hook 3, which leaves that hook empty for the rest of the test.
    player.click(sign("fish"));
    ASSERT_TRUE(player.holds("signFish"));
    const Point hook = player.prop({"slot", 3}).getPosition();
    player.select("signFish");
    player.moveTo(hook);
    EXPECT_EQ(player.game().mivra().inventory->getActionPhrase(), "Use fish sign on hook");
    player.useAt("signFish", hook);
    EXPECT_FALSE(player.holds("signFish"));
    EXPECT_THAT(player.prop(sign("fish")).getPosition().x, testing::FloatNear(hook.x, 2));
}

TEST_P(Alley, LooksAtTheScalesOnTheScalesAndAtTheCubeOnTheCube) {
    player.visit("stage3-alley-scales");
    mivra::Stage& stage = player.game().stage();
    // Asks which prop lies on top at the middle of the scales: it must be the scales themselves
    // and not the cube that stands on them.
    EXPECT_EQ(stage.getPropAtPosition(player.prop("scales").getPosition())->getID(), "scales");
    player.click("ironCube");
    EXPECT_EQ(player.stageName(), "stage3-alley-scales-cube");
}

/// The sign that tops each hook of the cabinet that the view sees, by hook.
std::map<int, std::string> hungSigns(Player& player) {
    std::map<int, std::string> hung;
    for (mivra::Prop* hook : player.game().stage().getProps("hookSign")) {
        const auto& states = hook->as<mivra::props::States>();
        // A hook counts only if it is visible and its state is one that it has a picture for, so
        // hooks without a sign are missing from the map instead of having an empty entry.
        if (hook->isVisible() && states.getStates().contains(states.getState()))
            hung[hook->index()] = states.getState();
    }
    return hung;
}

TEST_P(Alley, ShowsTheCabinetOpenFromEveryViewOnceOpenedWithItsSignsAsTheyHang) {
    if (GetParam().restarts)
        GTEST_SKIP() << "A restart forgets the way in, and the way back with it.";
    using Hung = std::map<int, std::string>;
    EXPECT_FALSE(player.sees("cabinetOpen"));
    EXPECT_THAT(hungSigns(player), IsEmpty());
    player.visit("stage3-alley-signs");
    player.click(sign("clock"));
    player.click("keyBox");
    EXPECT_TRUE(player.sees("cabinetOpen"));
    EXPECT_FALSE(player.sees("cabinetHatch"));
    // The key box view does not show the first hook, so the noose is missing here although it
    // still hangs; the main view below lists it.
    EXPECT_EQ(hungSigns(player), (Hung{{2, "pen"}, {3, "fish"}})) << "The clock was taken off the fourth hook.";
    player.back(2);
    EXPECT_TRUE(player.sees("cabinetOpen")) << "Left open by whoever opened it.";
    EXPECT_EQ(hungSigns(player), (Hung{{1, "noose"}, {2, "pen"}, {3, "fish"}}));

    // The key stays in the cabinet so that the first round of the loop can see it from outside;
    // the second round takes it and looks again.
    arrangeSigns(player, false);
    const Hung solved{{1, "fish"}, {2, "noose"}, {3, "clock"}, {4, "pen"}};
    // The key box is reached by a click on it, the others by their hotspots' stages.
    const std::vector<std::vector<const char*>> ways{{},
                                                     {"keyBox"},
                                                     {"stage3-alley-bottle"},
                                                     {"stage3-alley-scales"},
                                                     {"stage3-alley-scales", "stage3-alley-scales-cube"}};
    for (const bool isKeyTaken : {false, true}) {
        if (isKeyTaken) {
            player.visit("stage3-alley-signs");
            player.take("key", "shutterKey");
            player.back();
        }
        for (const auto& way : ways) {
            for (const std::string_view view : way)
                view == "keyBox" ? player.click("keyBox") : player.visit(view);
            const std::string seen = player.stageName();
            EXPECT_TRUE(player.sees("cabinetOpen")) << seen;
            EXPECT_TRUE(player.sees("cabinetHatch")) << seen;
            const Hung hung = hungSigns(player);
            // Only hooks that the view shows are compared, so a view that sees part of the cabinet
            // passes as long as what it shows is right.
            for (const auto& [hook, trade] : hung)
                EXPECT_EQ(trade, solved.at(hook)) << seen << ", hook " << hook;
            if (seen != "stage3-alley-scales-cube") { // which sees the cabinet's lower edge alone
                EXPECT_EQ(player.sees("cabinetKey"), !isKeyTaken) << seen;
                EXPECT_FALSE(hung.empty()) << seen;
            }
            player.back(int(way.size()));
        }
    }
}

PLAY_IN_EVERY_WAY(Alley);

TEST(RandomPlay, LeavesTheAlleyFinishable) {
    finishAfterRandomPlay("alley", playAlley);
}

} // namespace
} // namespace test
