// What the player feels: a change of stage, a frame of logic, and the memory of a whole game. At 1280x720, and where
// the argument gives a width, also at that width in 16:9, where the sharper pictures are drawn.

#include "app/Application.hpp"
#include "mivra/libs/ovrisk/Ovrisk.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/files/Files.hpp"
#include "platform/system/Window.hpp"
#include "tests/support/HeadlessGame.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <fstream>

namespace {

template <class Work>
double millisecondsOf(Work work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

void drawAndFinish(test::HeadlessGame& game) {
    if (game->display.draw())
        game->window.present();
}

void collectStages(const platform::Files& files, const std::string& path, std::vector<std::string>& stages) {
    if (files.exists("game/stages/" + path + "/stage.cfg"))
        stages.push_back(path);
    for (const platform::Files::Entry& entry : files.list("game/stages/" + path))
        if (entry.isDirectory)
            collectStages(files, path + "/" + entry.name, stages);
}

/// A 16:9 window of the width that a benchmark's argument gives.
platform::PixelSize windowOf(const benchmark::State& state) {
    const auto width = int(state.range(0));
    return {width, width * 9 / 16};
}

/// A game that starts as the player's does: its splash is shown frame by frame, then the menu.
test::GameOptions asThePlayerSeesIt(const benchmark::State& state) {
    return {.windowSize = windowOf(state), .showsSplash = true};
}

constexpr int smallWindow = 1280, largeWindow = 2560;

/// Sits through the splash and stands in the hub, each shown as it would be, since a player has always seen both
/// before the first change; between them they draw in most of the ways that a stage does.
std::vector<std::string> stagesOfAllLocations(test::HeadlessGame& game) {
    while (game.application().splash().isActive()) {
        game.step();
        drawAndFinish(game);
    }
    game.mivra().flashbacksDisabled = true;
    game.enter("hub2");
    drawAndFinish(game);
    std::vector<std::string> stages;
    for (const char* area : {"stage1", "stage2", "stage3", "stage4"})
        collectStages(game->files, area, stages);
    return stages;
}

void report(benchmark::State& state, std::vector<std::pair<double, std::string>> times) {
    std::ranges::sort(times);
    state.counters["median ms"] = times[times.size() / 2].first;
    state.counters["worst ms"] = times.back().first;
    state.SetLabel(times.back().second);
}

double residentMiB(const std::string& key) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(key))
            return std::stod(line.substr(key.size())) / 1024;
    return 0;
}

/// The yardstick for a change of stage: in the large window, a picture at four pixels a unit.
void loadingOneFullPicture(benchmark::State& state) {
    const platform::Path picture = "game/stages/stage3/restaurant/background.jpg";
    test::HeadlessEngine engine({.windowSize = windowOf(state)});
    state.SetLabel(engine->display.findImage(picture).value_or("").name);
    for (auto _ : state) {
        // A picture already on show keeps its texture, so each round makes a new one from the file.
        engine->display.forgetImage(picture);
        platform::Image& image = engine->display.add<platform::Image>(picture);
        engine->display.draw();
        engine->window.present();
        image.destroy();
        engine->lifetimes.collect();
    }
}
BENCHMARK(loadingOneFullPicture)->Arg(smallWindow)->Arg(largeWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

void changingStage(benchmark::State& state) {
    test::HeadlessGame game(asThePlayerSeesIt(state));
    const std::vector<std::string> stages = stagesOfAllLocations(game);
    std::vector<std::pair<double, std::string>> times;
    for (auto _ : state) {
        for (const std::string& stage : stages) {
            const double time = millisecondsOf([&] {
                game.mivra().theatre->changeStage(stage);
                game.step();
                drawAndFinish(game);
            });
            times.emplace_back(time, stage);
            game.waitForStage();
            drawAndFinish(game);
        }
    }
    report(state, times);
}
BENCHMARK(changingStage)->Arg(smallWindow)->Arg(largeWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

void framesOfATransition(benchmark::State& state) {
    test::HeadlessGame game(asThePlayerSeesIt(state));
    const std::vector<std::string> stages = stagesOfAllLocations(game);
    std::vector<std::pair<double, std::string>> times;
    for (auto _ : state) {
        for (std::size_t i = 0; i < stages.size(); i += 10) {
            game.mivra().theatre->changeStage(stages[i]);
            game.step();
            drawAndFinish(game);
            while (game.mivra().theatre->isChangingStage()) {
                const double time = millisecondsOf([&] {
                    game.step();
                    drawAndFinish(game);
                });
                times.emplace_back(time, stages[i]);
            }
        }
    }
    report(state, times);
}
BENCHMARK(framesOfATransition)->Arg(smallWindow)->Arg(largeWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

void logicOfOneFrame(benchmark::State& state) {
    constexpr int frames = 60;
    test::HeadlessGame game(asThePlayerSeesIt(state));
    const std::vector<std::string> stages = stagesOfAllLocations(game);
    std::vector<std::pair<double, std::string>> times;
    for (auto _ : state) {
        for (const std::string& stage : stages) {
            game.enter(stage);
            game.moveMouse(game->display.contentCentre());
            game.step(frames / 4);
            times.emplace_back(millisecondsOf([&] { game.step(frames); }) / frames, stage);
        }
    }
    report(state, times);
}
BENCHMARK(logicOfOneFrame)->Arg(smallWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

/// Standing still in the hospital's hall with the pointer in a corner, as the player does between two thoughts.
void logicOfAStillFrame(benchmark::State& state) {
    test::HeadlessGame game;
    game.enter("stage1-hospital");
    const platform::Size screen = game->display.contentSize();
    game.moveMouse({screen.width - 10, screen.height - 10});
    game.step(60);
    for (auto _ : state)
        game.step();
}
BENCHMARK(logicOfAStillFrame)->Unit(benchmark::kMicrosecond);

/// Run it alone, with --benchmark_filter=memory.
void memoryOverTwoToursOfEveryStage(benchmark::State& state) {
    test::HeadlessGame game(asThePlayerSeesIt(state));
    const std::vector<std::string> stages = stagesOfAllLocations(game);
    for (auto _ : state) {
        // The third tour tells a peak that rose from memory that stays: what is kept per visit shows in every tour.
        for (const char* tour : {"first", "second", "third"}) {
            for (const std::string& stage : stages) {
                game.mivra().theatre->changeStage(stage);
                drawAndFinish(game);
                game.waitForStage();
                drawAndFinish(game);
            }
            state.counters[std::string(tour) + " peak MiB"] = residentMiB("VmHWM:");
            state.counters[std::string(tour) + " resident MiB"] = residentMiB("VmRSS:");
        }
    }
}
BENCHMARK(memoryOverTwoToursOfEveryStage)->Arg(smallWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
