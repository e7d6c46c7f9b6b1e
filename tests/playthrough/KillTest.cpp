#include "tests/playthrough/Story.hpp"

#include "game/scripts/Locations.hpp"
#include "platform/files/Files.hpp"

#include <csignal>
#include <filesystem>
#include <random>

namespace test {
namespace {

namespace fs = std::filesystem;

/// Plays an area in its true order, and is killed at that step of all the steps of all the writes.
void playUntilKilled(const std::string& disk, int area, int stepsToLive) {
    fs::remove_all(disk);
    Player player({.windowSize = {640, 360}, .disk = disk});
    player.resumeAtArea(area);
    enterLoop(player, trueOrder(area));
    player.game()->files.shouldFail = [&](const platform::Path&, platform::Files::WriteStep) {
        if (--stepsToLive == 0)
            std::raise(SIGKILL);
        return false;
    };
    for (int memory = 0; memory < 4; ++memory)
        playLocation(player);
    std::raise(SIGKILL);
}

/// Without a second loop: whatever was being carried must still be there.
[[noreturn]] void finishLoop(const std::string& disk, int area) {
    bool hasKey = false;
    {
        Player player({.windowSize = {640, 360}, .disk = disk});
        player.play();
        player.wait(4000);
        while (game::Location::ofStage(player.stageName())) {
            returnToMainStage(player);
            playLocation(player);
        }
        hasKey = player.holds(game::areaKey(area));
    }
    std::_Exit(hasKey && !testing::Test::HasFailure() ? 0 : 1);
}

/// Each half runs in a process of its own. VELMARINE_KILLS and VELMARINE_RANDOM_SEED change how often and where.
TEST(KilledWhileSaving, TheSlotLoadsAndItsLoopStillYieldsTheKey) {
    constexpr int writeStepsInALoop = 900;

    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string mine = fs::temp_directory_path() / fmt::format("velmarine-kill-{}", getpid());
    setenv("VELMARINE_KILL_DISK", mine.c_str(), false);
    const char* given = std::getenv("VELMARINE_KILL_DISK");
    const std::string disk = given ? given : mine;

    std::mt19937 dice(fromEnvironment("VELMARINE_RANDOM_SEED", 1));
    for (int kill = 0, kills = fromEnvironment("VELMARINE_KILLS", 4); kill < kills; ++kill) {
        const int area = kill % game::areaCount + 1;
        const int steps = int(dice() % writeStepsInALoop) + 1;
        SCOPED_TRACE(fmt::format("area {}, step {}", area, steps));
        ASSERT_EXIT(playUntilKilled(disk, area, steps), testing::KilledBySignal(SIGKILL), "");
        EXPECT_EXIT(finishLoop(disk, area), testing::ExitedWithCode(0), "");
    }
    fs::remove_all(disk);
}

} // namespace
} // namespace test
