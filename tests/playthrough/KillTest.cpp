#include "tests/playthrough/Story.hpp"

#include "game/scripts/Locations.hpp"
#include "mivra/flags/Flags.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/cloud/Cloud.hpp"
#include "platform/files/Files.hpp"
#include "tests/support/LoopbackServer.hpp"

#include <fmt/ranges.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <random>

namespace test {
namespace {

namespace fs = std::filesystem;

/// A folder of its own, which the processes of the death tests, each started afresh, learn from their parent.
std::string diskFrom(const char* variable, std::string_view prefix) {
    const std::string mine = fs::temp_directory_path() / fmt::format("{}-{}", prefix, getpid());
    setenv(variable, mine.c_str(), false);
    return std::getenv(variable);
}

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

/// What writes that were cut off left in the save folders, which the start of a game clears away.
std::vector<std::string> unfinishedWrites(const std::string& disk) {
    std::vector<std::string> found;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(disk + "/documents", error))
        if (entry.path().filename().string().ends_with(".partial~"))
            found.push_back(fs::relative(entry.path(), disk + "/documents").string());
    return found;
}

/// Without a second loop: whatever was being carried must still be there, and nothing that the kill cut off.
[[noreturn]] void finishLoop(const std::string& disk, int area) {
    bool hasKey = false;
    {
        Player player({.windowSize = {640, 360}, .disk = disk});
        const std::vector<std::string> leftovers = unfinishedWrites(disk);
        EXPECT_TRUE(leftovers.empty()) << fmt::format("{}", fmt::join(leftovers, ", "));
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
    const std::string disk = diskFrom("VELMARINE_KILL_DISK", "velmarine-kill");

    std::mt19937 dice(fromEnvironment("VELMARINE_RANDOM_SEED", 1));
    int whole = 0;
    const auto isWhole = [&whole](int status) { return WIFEXITED(status) && WEXITSTATUS(status) == 0 && ++whole; };
    const int kills = fromEnvironment("VELMARINE_KILLS", 4);
    for (int kill = 0; kill < kills; ++kill) {
        const int area = kill % game::areaCount + 1;
        const int steps = int(dice() % writeStepsInALoop) + 1;
        SCOPED_TRACE(fmt::format("area {}, step {}", area, steps));
        ASSERT_EXIT(playUntilKilled(disk, area, steps), testing::KilledBySignal(SIGKILL), "");
        EXPECT_EXIT(finishLoop(disk, area), isWhole, "");
    }
    std::cout << fmt::format("Of {} kills, {} left a slot that loads and still yields its key.\n", kills, whole);
    fs::remove_all(disk);
}

/// What tells one game from another on the slot: the area that it is in, and what is carried.
std::string summaryOf(Player& player) {
    std::vector<std::string> items = player.items();
    std::ranges::sort(items);
    return fmt::format("area {}: {}", player.game().mivra().flags->get("currentAreaIndex").integer(),
                       fmt::join(items, ", "));
}

/// A game that has reached an area, as the cloud hands it back, and what it looks like.
std::pair<std::string, std::string> gameAtArea(const std::string& disk, int area) {
    fs::remove_all(disk);
    Player player({.windowSize = {640, 360}, .disk = disk});
    player.resumeAtArea(area);
    return {platform::Value(platform::Value::Map{{"data", player.game().mivra().exportSlot()}}).toJson(),
            summaryOf(player)};
}

/// From a game in the first area, imports another through the load screen, as a player does. `onWrite` is asked
/// before each step of each write from the press of "Import" on.
void importOver(const std::string& disk, const std::string& document, const std::function<void()>& onWrite) {
    fs::remove_all(disk);
    const LoopbackServer cloud(LoopbackServer::Reply{document});
    Player player({.windowSize = {640, 360}, .disk = disk});
    player.resumeAtArea(1);
    player.game().Brondel().Cloud.setAPIUrl({.download = cloud.url() + "/download"});
    player.game().pressKey("escape");
    player.clickText("Load / New Game");
    player.clickText(" Import Game");
    player.type("ABC123");
    player.game()->files.shouldFail = [&](const platform::Path&, platform::Files::WriteStep) {
        onWrite();
        return false;
    };
    player.clickText("Import");
    player.game().waitForNetwork();
    player.wait(3000);
}

enum SlotAfterKill { Neither = 1, OldGame, ImportedGame };

/// Without a second loop: how the slot looks to the next run.
[[noreturn]] void reportSlot(const std::string& disk, const std::string& before, const std::string& imported) {
    std::string summary;
    {
        Player player({.windowSize = {640, 360}, .disk = disk});
        summary = summaryOf(player);
    }
    std::_Exit(summary == before ? OldGame : summary == imported ? ImportedGame : Neither);
}

/// What a game that imports over another does, learnt by playing it through once unkilled.
struct Rehearsal {
    std::string before, document, imported;
    int steps = 0;
};

/// A process of a death test runs its test again from the start. So the test's own process rehearses, and keeps what
/// it found in a file for those of the kills, each of which would otherwise play all of it again.
Rehearsal rehearse(const std::string& folder) {
    const std::string kept = folder + ".json";
    if (!GTEST_FLAG_GET(internal_run_death_test).empty()) {
        std::ifstream file(kept);
        const platform::Value found = platform::Value::parse(std::string(std::istreambuf_iterator<char>(file), {}));
        return {found["before"].text(), found["document"].text(), found["imported"].text(),
                int(found["steps"].integer())};
    }
    Rehearsal rehearsal;
    rehearsal.before = gameAtArea(folder, 1).second;
    std::tie(rehearsal.document, rehearsal.imported) = gameAtArea(folder, 3);
    importOver(folder, rehearsal.document, [&] { ++rehearsal.steps; });
    std::ofstream(kept) << platform::Value(platform::Value::Map{{"before", rehearsal.before},
                                                                {"document", rehearsal.document},
                                                                {"imported", rehearsal.imported},
                                                                {"steps", rehearsal.steps}})
                               .toJson();
    return rehearsal;
}

/// Each kill ends a process of its own at one step of one write, and the next run reads the slot. By default each step
/// is taken once; VELMARINE_KILLS gives the number of kills, which go round the steps.
TEST(KilledWhileImporting, TheSlotHoldsTheOldGameOrTheImportedOneWhole) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const std::string disk = diskFrom("VELMARINE_IMPORT_KILL_DISK", "velmarine-import-kill");
    // The slot of the unkilled import, which is not the one of the kills.
    const std::string rehearsal = disk + "-rehearsal";
    const auto [before, document, imported, steps] = rehearse(rehearsal);
    ASSERT_NE(before, imported);
    ASSERT_GT(steps, 0);

    std::map<int, int> outcomes;
    const auto isWhole = [&](int status) {
        const int outcome = WIFEXITED(status) ? WEXITSTATUS(status) : Neither;
        ++outcomes[outcome];
        return outcome == OldGame || outcome == ImportedGame;
    };
    EXPECT_EXIT(reportSlot(rehearsal, before, imported), testing::ExitedWithCode(ImportedGame), "") << "unkilled";
    for (int kill = 0, kills = fromEnvironment("VELMARINE_KILLS", steps); kill < kills; ++kill) {
        const int step = kill % steps + 1;
        SCOPED_TRACE(fmt::format("step {} of {}", step, steps));
        ASSERT_EXIT(importOver(disk, document,
                               [stepsToLive = step]() mutable {
                                   if (--stepsToLive == 0)
                                       std::raise(SIGKILL);
                               }),
                    testing::KilledBySignal(SIGKILL), "");
        EXPECT_EXIT(reportSlot(disk, before, imported), isWhole, "");
    }
    std::cout << fmt::format("Of {} kills at {} steps: {} left the old game, {} the imported one, {} neither.\n",
                             fromEnvironment("VELMARINE_KILLS", steps), steps, outcomes[OldGame],
                             outcomes[ImportedGame], outcomes[Neither]);
    fs::remove_all(disk);
    fs::remove_all(rehearsal);
    fs::remove(rehearsal + ".json");
}

} // namespace
} // namespace test
