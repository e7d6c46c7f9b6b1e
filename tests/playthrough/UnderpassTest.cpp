/*
 * Plays the underpass through a scripted player and checks what its views show and say along the
 * way. The walkthrough, playUnderpass, leans on small helpers that set the words of the board,
 * empty the drains and fetch the door key. It may start from whatever state random play has left,
 * so the helpers look at flags and held items before they act. The suite starts on the location's
 * main stage with nothing brought in; where a case needs progress from the cell, it sets the
 * cell's flags directly.
 */
#include "game/stages/stage4/cell/Cell.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "tests/playthrough/RandomPlay.hpp"

namespace test {
namespace {

// The board and the voice controls use one name both for the stage to visit and for the scope of
// its flags.
constexpr std::string_view adBoard = "stage4-underpass-adBoard";
constexpr std::string_view voiceControls = "stage4-underpass-voiceControls";
constexpr std::string_view leftDrain = "stage4-underpass-drainLeft";

// Clicks a word only if its state in currentSequence differs from the wanted one, because a click
// toggles it. Asking for "reed" unlit when it is unlit already clicks nothing, so a repeated call
// changes nothing.
void setWords(Player& player, std::initializer_list<const char*> words, bool isLit) {
    for (const char* word : words)
        if (bool(player.flag(adBoard, "currentSequence")[word]) != isLit)
            player.click(with("button", "word", word));
}

// The jumpers have to be fetched from the mattress before the visit to the left drain, where they
// are used.
void emptyDrains(Player& player) {
    player.visit("stage4-underpass-mattress");
    // The blocker is clicked half a second after the book, so the steps are kept together, with
    // nothing in between.
    player.inOneGo([&] {
        player.click("book");
        player.wait(500);
        player.click("blocker");
    });
    // Earlier play may have taken the jumpers already, and even used them, which is why the use
    // below asks first whether they are held.
    player.takeIfThere("jumpers", "jumpers");
    player.back();
    player.visit(leftDrain);
    if (player.holds("jumpers"))
        player.use("jumpers");
    player.back();
    player.click("drainRight");
    // By now the click must lead to the clue stage, not to the plain close-up of the right drain.
    EXPECT_EQ(player.stageName(), "stage4-underpass-drainRight-clue");
    player.back();
}

// The two lists pair up as mirror images: "reed" is "deer" read backwards, and "dna" is "and", the
// ampersand. A wrong word left lit keeps the hatch locked even with the right six lit, so both
// lists matter. On a board that is solved already, neither call clicks anything.
void solveBoard(Player& player) {
    setWords(player, {"reed", "ampersand", "star", "drawer", "stop", "ten"}, false);
    setWords(player, {"deer", "dna", "rats", "reward", "pots", "net"}, true);
}

void winDoorKey(Player& player) {
    player.visit(adBoard);
    solveBoard(player);
    // The key may be gone from the hatch while the door is still locked, if earlier play took it
    // without using it.
    player.takeIfThere("key", "underpassDoorKey");
    player.back();
}

} // namespace

void playUnderpass(Player& player) {
    player.visit("stage4-underpass-blood");
    player.back();
    player.click("drainRight");
    player.back();
    // An unlocked door needs no key, so the drains and the board are skipped and play goes on at
    // the help point.
    if (!player.flag("stage4-underpass", "mainDoorUnlocked")) {
        emptyDrains(player);
        winDoorKey(player);
    }

    player.visit(voiceControls);
    player.click("button");
    player.wait(600);
    // The hatch opens only with the cell's three flags set. Without them there is no key to take,
    // and the walkthrough still goes on to the door.
    player.takeIfThere("hatchOpen", "stage4Key");
    player.back();
    leaveLocation(player, "underpass");
}

namespace {

struct Underpass : LocationTest {
    Underpass() : LocationTest("underpass") {}

    // Stands for play in the cell, by setting the flag through the current stage but under the
    // flag's own scope. A stage must therefore be loaded, which the fixture's arrival sees to.
    void leaveInCell(const game::StageFlag& flag, bool value) {
        player.game().mivra().theatre->getCurrentStage()->setFlag(flag.name, value, flag.scope);
    }
};

TEST_P(Underpass, IsFinishedWithNothingBroughtIn) {
    playUnderpass(player);
    // Nothing left over means that the jumpers and the door key were used up and that the help
    // point gave no stage4Key.
    EXPECT_THAT(player.items(), testing::IsEmpty());
}

TEST_P(Underpass, TheBoardWantsItsSixWordsAndNoOther) {
    player.visit(adBoard);
    // The right six are lit, but so is "reed", and that one extra word must keep the hatch locked.
    setWords(player, {"reed", "deer", "dna", "rats", "reward", "pots", "net"}, true);
    EXPECT_FALSE(player.flag(adBoard, "hatchUnlocked"));
    setWords(player, {"reed"}, false);
    // Clearing "reed" has just solved the board. This click comes too late to count, and the alpha
    // values read from the main stage below prove it: "net" stays lit and "ten" unlit.
    player.click(with("button", "word", "ten"));
    player.take("key", "underpassDoorKey");

    player.back();
    EXPECT_EQ(player.prop(with("button", "word", "net")).visual().alpha, 1);
    EXPECT_EQ(player.prop(with("button", "word", "ten")).visual().alpha, game::unlit);
}

TEST_P(Underpass, TheHelpPointNeedsAllOfTheCellAndKeepsItsKeyForALaterVisit) {
    const std::array needs{game::cell::cookieJarOpen, game::cell::micPlaced, game::cell::buttonTaped};
    player.visit(voiceControls);
    for (const game::StageFlag& missing : needs) {
        // Compares addresses, so both loops must go by reference over the same array. In the
        // second round micPlaced is set to false and the other two to true.
        for (const game::StageFlag& need : needs)
            leaveInCell(need, &need != &missing);
        player.inOneGo([&] {
            player.click("button");
            player.wait(100);
            EXPECT_TRUE(player.sees("voiceNotRecognised"));
            // The display shows it for a second only; the caption says it for as long as it takes to read.
            EXPECT_THAT(player.caption(), testing::HasSubstr("Voice not recognised"));
        });
        EXPECT_FALSE(player.flag(voiceControls, "hatchUnlocked")) << missing.name;
    }

    // The last round left only the last flag unset, so setting it completes the three.
    leaveInCell(needs.back(), true);
    player.click("button");
    // Leaves without waiting for the hatch or taking the key, so that the next visit has to find
    // both.
    player.back();
    player.visit(voiceControls);
    player.waitUntil([&] { return player.caption() == game::cell::cookieJarWarning; }, "the speaker");
    player.take("hatchOpen", "stage4Key");
    EXPECT_TRUE(player.sees("noKey"));
    player.back();
    EXPECT_TRUE(player.sees("noBlueKey"));
}

TEST_P(Underpass, TheSpeakerCutsShortNoneOfThePlayersOwnLines) {
    for (const game::StageFlag& need : {game::cell::cookieJarOpen, game::cell::micPlaced, game::cell::buttonTaped})
        leaveInCell(need, true);
    const auto isWarning = [&] { return player.caption() == game::cell::cookieJarWarning; };
    player.visit(voiceControls);
    player.inOneGo([&] {
        player.waitUntil(isWarning, "the speaker");
        player.click("hatchFront");
        // The reply to the click must have taken the caption over from the warning.
        EXPECT_THAT(player.caption(), testing::HasSubstr("behind bars"));
        // The speaker's next round comes while the reply shows.
        for (int glance = 0; glance < 60 && !isWarning(); ++glance)
            player.wait(100);
        // The loop above watches for up to 60 times 100 ms, six seconds, and stops early if the
        // warning comes back, which then fails here.
        EXPECT_FALSE(isWarning()) << "The warning replaced the reply.";
        player.waitUntil(isWarning, "the speaker, once the reply is read", 12'000);
    });
}

// Each row has five marks for four steps, the first being the time before any step. "-+---" for
// the key means hidden at first, shown once the board is solved, and gone from the moment it is
// taken.
TEST_P(Underpass, ShowsBothHatchesFromEveryViewOfThemAsTheyWereLeft) {
    // The left drain's water mirrors the board.
    expectSeen(player,
               {{{"stage4-underpass"}, "hatch", "-++++"},
                {{"stage4-underpass"}, "key", "-+---"},
                {{"stage4-underpass", leftDrain}, "hatch", "-++++"},
                {{"stage4-underpass", leftDrain}, "key", "-+---"},
                {{"stage4-underpass"}, "blueKey", "---++"},
                {{"stage4-underpass"}, "noBlueKey", "----+"}},
               {{"with the board solved",
                 [&] {
                     player.visit(adBoard);
                     solveBoard(player);
                 }},
                {"with the door key taken",
                 [&] {
                     player.visit(adBoard);
                     player.take("key", "underpassDoorKey");
                 }},
                {"with the help point open",
                 [&] {
                     // The flags are set before the button is clicked, since the help point
                     // answers by what it finds then.
                     for (const game::StageFlag& flag :
                          {game::cell::cookieJarOpen, game::cell::micPlaced, game::cell::buttonTaped})
                         leaveInCell(flag, true);
                     player.visit(voiceControls);
                     player.click("button");
                     player.wait(600);
                 }},
                {"with the area's key taken", [&] {
                     player.visit(voiceControls);
                     player.take("hatchOpen", "stage4Key");
                 }}});
}

TEST_P(Underpass, AnswersForTheLeftDrainAllOverItsMouth) {
    // Across the open mouth of the drain as it is drawn, from its top edge to its bottom one.
    for (const Point spot :
         {Point{-128, 121}, Point{-100, 125}, Point{-72, 130}, Point{-120, 138}, Point{-95, 141}, Point{-70, 138}}) {
        // Only moves the pointer and never clicks: the phrase offered at each spot shows whether
        // the drain answers there.
        player.moveTo(player.centre() + spot);
        player.wait(100);
        EXPECT_EQ(player.game().mivra().inventory->getActionPhrase(), "Look at left drain") << spot.x << ", " << spot.y;
    }
}

TEST_P(Underpass, ShowsTheServiceDoorOpenFromEveryCloseUpThatSeesIt) {
    // These ways start on close-ups, not on the main stage, so each view is entered directly and
    // shows the flag without the door being unlocked in play.
    expectSeen(player,
               {{{"stage4-underpass-voiceControls"}, "exitOpen", "-+"},
                {{"stage4-underpass-drainRight"}, "exitOpen", "-+"},
                {{"stage4-underpass-blood"}, "exitOpen", "-+"}},
               {{"with the door unlocked", settingFlag(player, "stage4-underpass", "mainDoorUnlocked")}});
}

// The TEST_P cases above run only through this instantiation, once for each set of habits.
PLAY_IN_EVERY_WAY(Underpass);

TEST(RandomPlay, LeavesTheUnderpassFinishable) {
    finishAfterRandomPlay("underpass", playUnderpass);
}

} // namespace
} // namespace test
