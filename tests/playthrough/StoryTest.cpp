/*
 * Runs the story at three scales: whole areas in the true order and in wrong ones, single arrivals
 * at a locked door, and the full game from the splash to the credits. Area and WholeGame go
 * through the loops of Story.hpp and judge by what is left in the inventory, the flags and the
 * files. Arrival enters a location directly and tries its door.
 */
#include "tests/playthrough/Story.hpp"

#include "game/scripts/Locations.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "platform/files/Files.hpp"

namespace test {
namespace {

using testing::Not;

struct Area : testing::TestWithParam<int> {
    const int area = GetParam();
    const std::string key = game::areaKey(area);
};

TEST_P(Area, YieldsItsKeyInTheTrueOrderThoughTheGameIsRestartedAfterEveryStep) {
    Player player({.windowSize = {640, 360}, .restarts = true});
    player.resumeAtArea(area);
    playLoop(player, trueOrder(area));
    EXPECT_THAT(player.items(), testing::ElementsAre(key));
}

TEST_P(Area, CanStillBeFinishedAfterAWrongOrder) {
    const Order right = trueOrder(area);
    // Backwards, nothing is carried on. With the last first, the chain is begun and then lost at the hub.
    for (const Order& wrong :
         {Order(right.rbegin(), right.rend()), Order{right[3], right[0], right[1], right[2]},
          Order{right[0], right[1], right[3], right[2]}, Order{right[2], right[0], right[1], right[3]}}) {
        SCOPED_TRACE(testing::PrintToString(wrong));
        Player player({.windowSize = {640, 360}});
        player.resumeAtArea(area);
        playLoop(player, wrong);
        // A wrong order may still end with the key, and then there is nothing more to show.
        // Otherwise the hands must be empty, and the same game must yield the key on a second loop
        // in the true order.
        if (player.holds(key))
            continue;
        EXPECT_THAT(player.items(), testing::IsEmpty());

        playLoop(player, right);
        EXPECT_THAT(player.items(), testing::ElementsAre(key));
    }
}

// testing::Range leaves out its end, so the added 1 brings in the last area.
INSTANTIATE_TEST_SUITE_P(, Area, testing::Range(1, game::areaCount + 1), testing::PrintToStringParamName());

struct Arrival : testing::TestWithParam<game::Location> {};

/// The hotel's way out is its lift, which is walked through in a close-up.
std::vector<game::Location> locationsWithADoor() {
    std::vector<game::Location> found;
    std::ranges::copy_if(game::locations, std::back_inserter(found),
                         [](const auto& each) { return each.name != "hotel"; });
    return found;
}

TEST_P(Arrival, FindsTheWayOutLocked) {
    Player player;
    arriveIn(player, GetParam().name);
    player.click("mainDoor");
    EXPECT_EQ(player.caption(), "It's locked.");
    EXPECT_EQ(player.stageName(), GetParam().stageName());
}

INSTANTIATE_TEST_SUITE_P(, Arrival, testing::ValuesIn(locationsWithADoor()),
                         [](const auto& info) { return std::string(info.param.name); });

struct WholeGame : testing::TestWithParam<Habits> {};

TEST_P(WholeGame, IsPlayedFromTheSplashToTheCredits) {
    Player player(GetParam());
    playWholeGame(player);

    EXPECT_TRUE(player.game().mivra().frontend->isOpen());
    // The finished game must not leave the starting room's door open, nor a file ending in .error
    // behind.
    EXPECT_FALSE(player.flag("startingRoom", "doorOpen"));
    for (const platform::Files::Entry& file : player.game()->files.list(platform::Path::document("")))
        EXPECT_THAT(file.name, Not(testing::EndsWith(".error")));
}

std::string describe(const testing::TestParamInfo<Habits>& info) {
    // The phone is asked about first, and habits with neither flag get the last name. GoogleTest
    // needs unique names within a suite, so a further set of habits needs a name of its own here.
    return info.param.isOnPhone ? "ByTouch" : info.param.selectsItems ? "SelectingAt4By3" : "DraggingAt16By9";
}

INSTANTIATE_TEST_SUITE_P(, WholeGame,
                         testing::Values(Habits{.watchesSplash = true},
                                         Habits{.windowSize = {960, 720}, .selectsItems = true, .watchesSplash = true},
                                         Habits{.isOnPhone = true, .watchesSplash = true}),
                         describe);

} // namespace
} // namespace test
