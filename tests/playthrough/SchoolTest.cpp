/*
 * Plays the school and checks its wall box, flag box, globe and star drum. loadSlide and
 * lowerScreen put the clue on the screen, setDiscs turns the drum to the answer, and the key found
 * there unlocks the door. The helpers skip what is already open or not in hand, so playSchool can
 * take over a half-played room. The tests also call them separately, in another order or with
 * wrong answers.
 */
#include "tests/playthrough/RandomPlay.hpp"

#include "mivra/props/Animation.hpp"
#include "mivra/props/Label.hpp"

namespace test {
namespace {

const std::vector<std::string> journey{"usa", "brazil", "britain", "africa", "australia", "china", "india"};

void pullFlags(Player& player, const std::vector<std::string>& countries) {
    player.inOneGo([&] {
        for (const std::string& country : countries)
            player.click(with("flag", "flag", country));
    });
}

int counter(Player& player, const std::string& letter) {
    return std::stoi(player.prop(with("screen", "letter", letter)).as<mivra::props::Label>().getText());
}

Target counterButton(const std::string& letter, const char* direction) {
    return {"button", {{"letter", letter}, {"direction", direction}}};
}

int litStars(Player& player, int disc) {
    int lit = 0;
    // The stars are numbered straight through the drum, eight to a disc, so disc 2 covers 9 to 16.
    // Each fully opaque star adds one.
    for (int star = 1; star <= 8; ++star)
        lit += player.prop({"star", 8 * (disc - 1) + star}).visual().alpha == 1;
    return lit;
}

/// Stops early if the drum opens on the way.
void setDiscs(Player& player, const std::array<int, 3>& stars) {
    const auto isOpen = [&] { return bool(player.flag("stage1-school-cylinderPuzzle", "boxUnlocked")); };
    for (int disc = 1; disc <= 3; ++disc)
        player.inOneGo([&] {
            // The flag is asked first, so the stars are not read once the drum is open. With {7,
            // 8, 5}, if discs 2 and 3 already show 8 and 5, the drum opens as disc 1 reaches 7,
            // and the conditions for the other two hold at once.
            player.clickUntil({"disc", disc}, [&] { return isOpen() || litStars(player, disc) == stars[disc - 1]; });
        });
}

void lowerScreen(Player& player) {
    player.visit("stage1-school-globe");
    player.dragBy("globeAnim", {100, 0});
    player.dragBy("globeAnim", {-190, 0});
    player.back();

    player.click("longBox");
    // The same click leads to the closed or the open close-up, and the flags are pulled only in
    // the closed one. Either way the wait below ends at the open box.
    if (player.stageName() == "stage1-school-longBox")
        pullFlags(player, journey);
    player.waitForStage("stage1-school-longBox-open");
    player.takeIfThere("pole", "projectorPole");
    player.back();
    if (player.holds("projectorPole"))
        player.use("projectorPole", "projector");
}

void loadSlide(Player& player) {
    player.visit("stage1-school-book");
    player.back();

    player.click("wallBox");
    const std::map<std::string, int> tallies{{"a", 15}, {"d", 4},  {"f", 6},  {"h", 8},
                                             {"l", 9},  {"m", 10}, {"p", 12}, {"r", 13}};
    for (const auto& [letter, count] : tallies) {
        // The tally that completes the answer changes the stage, so the loop ends before it looks
        // for counters that belong to the closed box. A box solved earlier ends it on the first
        // pass.
        if (player.stageName() != "stage1-school-wallBox")
            break;
        // The counters run round through 16 values, and the shorter way is taken. For a tally of
        // 15 with 0 shown, ahead is 15 and one click down does it; for 4 with 15 shown, (4 - 15 +
        // 16) % 16 gives 5 clicks up. The added 16 keeps the remainder from going negative, and a
        // counter that is already right gets no clicks.
        const int ahead = (count - counter(player, letter) + 16) % 16;
        player.inOneGo(
            [&] { player.click(counterButton(letter, ahead <= 8 ? "up" : "down"), std::min(ahead, 16 - ahead)); });
    }
    player.waitForStage("stage1-school-wallBox-open");
    player.takeIfThere("slide", "projectorSlide");
    player.back();

    player.visit("stage1-school-projector");
    if (player.holds("projectorSlide"))
        player.use("projectorSlide");
    player.back();
}

} // namespace

void playSchool(Player& player) {
    player.visit("stage1-school-boardingPass");
    player.back();
    player.visit("stage1-school-volcano");
    if (player.holds("jar"))
        player.use("jar");
    player.back();

    if (player.sees("door")) {
        loadSlide(player);
        lowerScreen(player);
        // The clue needs both the slide and the lowered screen, in whichever order they came.
        EXPECT_TRUE(player.sees("screenDownClue"));

        player.visit("stage1-school-cylinderPuzzle");
        setDiscs(player, {7, 8, 5});
        player.takeIfThere("key", "schoolDoorKey");
        player.back();
    }
    leaveLocation(player, "school");
}

namespace {

struct School : LocationTest {
    School() : LocationTest("school") {}
};

TEST_P(School, IsFinishedWithNothingBroughtIn) {
    playSchool(player);
    EXPECT_THAT(player.items(), testing::IsEmpty());
}

TEST_P(School, RefusesWrongAnswersAndShowsNothingOnAScreenWithoutASlide) {
    player.visit("stage1-school-cylinderPuzzle");
    setDiscs(player, {5, 7, 8});
    EXPECT_FALSE(player.sees("key"));
    player.back();

    player.click("longBox");
    const Point raised = player.prop(with("flag", "flag", "usa")).getPosition();
    // The second pull of usa and the swap of india and china both break the order. The usa flag
    // must then be back where it was before, and the right order is accepted without any other
    // reset.
    pullFlags(player, {"usa", "usa", "brazil", "britain", "africa", "australia", "india", "china"});
    player.wait(1000);
    EXPECT_EQ(player.stageName(), "stage1-school-longBox");
    EXPECT_FALSE(player.sees("redLight"));
    EXPECT_EQ(player.prop(with("flag", "flag", "usa")).getPosition(), raised);
    pullFlags(player, journey);
    player.take("pole", "projectorPole");
    player.back();

    player.use("projectorPole", "projector");
    EXPECT_TRUE(player.sees("screenDown"));
    EXPECT_FALSE(player.sees("screenDownClue"));
    loadSlide(player);
    EXPECT_TRUE(player.sees("screenDownClue"));
}

TEST_P(School, LightsTheStarDrumInTheRoomOnceItIsSolved) {
    player.visit("stage1-school-cylinderPuzzle");
    setDiscs(player, {5, 7, 8});
    player.back();
    EXPECT_FALSE(player.sees("drumStars"));
    player.visit("stage1-school-cylinderPuzzle");
    setDiscs(player, {7, 8, 5});
    player.back();
    EXPECT_TRUE(player.sees("drumStars"));
}

TEST_P(School, TheGlobeStopsAtBothEnds) {
    const auto globe = [&]() -> auto& {
        return player.prop("globeAnim").as<mivra::props::Animation>();
    };
    player.visit("stage1-school-globe");
    player.inOneGo([&] {
        player.dragBy("globeAnim", {-200, 0});
        EXPECT_EQ(player.caption(), "That's as far as the journey goes. It turns back the other way.");
    });
    EXPECT_EQ(globe().getFrame(), globe().countFrames());
    player.dragBy("globeAnim", {195, 0});
    // Dragging left runs towards the last frame, and 195 units to the right turn back 20 frames.
    // Frames count from 1, so the number of the last one equals countFrames().
    EXPECT_EQ(globe().getFrame(), globe().countFrames() - 20);
    player.dragBy("globeAnim", {200, 0});
    EXPECT_EQ(globe().getFrame(), 1);
}

TEST_P(School, EveryViewShowsTheBoxesTheSlideAndTheScreenAsTheyAre) {
    constexpr std::string_view room = "stage1-school", volcano = "stage1-school-volcano";
    constexpr std::string_view projector = "stage1-school-projector", drum = "stage1-school-cylinderPuzzle";
    // The boxes lead to their open close-ups once solved.
    const std::vector<std::string_view> toBox{room, "longBox", "stage1-school-longBox"};
    // This way exists only once the flags are pulled, which is the second step, so its strings
    // begin with two dots, where nothing is claimed. The row for the closed box stops after the
    // first step for the same reason.
    const std::vector<std::string_view> toOpenBox{room, "longBox", "stage1-school-longBox-open"};
    const std::vector<std::string_view> toOpenWallBox{room, "wallBox", "stage1-school-wallBox-open"};
    // As an example, drumKey's "-...+-" reads: not seen at the start, seen after the fourth step,
    // when the drum is turned, and gone after the fifth, when the key is taken.
    expectSeen(player,
               {{{room}, "loadedSlide", "-+"},
                {toBox, "loadedSlide", "-+"},
                {{room, drum}, "wallBoxOpen", "-+"},
                {{room, volcano}, "longBoxOpen", "-.+"},
                {{room, volcano}, "pole", "-.+-"},
                {{room, projector}, "longBoxOpen", "-.+"},
                {{room, projector}, "pole", "-.+-"},
                {{room}, "drumKey", "-...+-"},
                {{room, projector}, "cylinderBoxOpen", "-...+"},
                {toOpenBox, "clueWall", "..+"},
                {toOpenBox, "screenDown", "..-+"},
                {{room, volcano}, "screenDown", "..-+"},
                {{room, "stage1-school-globe"}, "screenDown", "...+"},
                {toOpenBox, "screenDownClue", "...+"},
                {{room, projector}, "screenDown", "...+"},
                {toOpenBox, "exitOpen", ".....-+"},
                {toOpenWallBox, "exitOpen", ".....-+"},
                {{room, projector}, "exitOpen", ".....-+"},
                {{room, drum}, "exitOpen", ".....-+"},
                {{room, volcano}, "exitOpen", ".....-+"}},
               {{"with the slide loaded", [&] { loadSlide(player); }},
                {"with the long box open",
                 [&] {
                     player.click("longBox");
                     pullFlags(player, journey);
                     player.waitForStage("stage1-school-longBox-open");
                 }},
                {"with the screen lowered", [&] { lowerScreen(player); }},
                {"with the drum turned",
                 [&] {
                     player.visit(drum);
                     setDiscs(player, {7, 8, 5});
                 }},
                {"with the key taken",
                 [&] {
                     player.visit(drum);
                     player.take("key", "schoolDoorKey");
                 }},
                {"with the door unlocked", [&] { player.use("schoolDoorKey", "mainDoor"); }}});
}

PLAY_IN_EVERY_WAY(School);

TEST(RandomPlay, LeavesTheSchoolFinishable) {
    finishAfterRandomPlay("school", playSchool);
}

} // namespace
} // namespace test
