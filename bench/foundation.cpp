/*
 * Times three foundation calls on a headless engine: reading a setting, writing a value among many
 * others, and updating the input. Each benchmark makes its own library and runs the init it needs
 * before its loop, so none of that is timed.
 */
#include "mivra/libs/data/Data.hpp"
#include "mivra/libs/input/Input.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "tests/support/HeadlessEngine.hpp"

#include <benchmark/benchmark.h>

// What the game asks of the foundation library in every frame.
namespace {

struct Library {
    // Declared first, because the foundation below is built from its engine.
    test::HeadlessEngine host;
    brondel::Foundation Brondel{host.engine()};
};

void readSetting(benchmark::State& state) {
    Library library;
    library.Brondel.Settings.init();
    for (auto _ : state)
        benchmark::DoNotOptimize(library.Brondel.Settings.get("cursorScale").real(1));
}
BENCHMARK(readSetting);

void setFlagAmongMany(benchmark::State& state) {
    Library library;
    brondel::Data& data = library.Brondel.Data;
    data.init();
    for (int i = 0; i < state.range(0); ++i)
        data.set("game-stages-flag" + std::to_string(i), true);
    // Rises with each write, so no value repeats the last, while the single key keeps the store
    // from growing.
    int frames = 0;
    for (auto _ : state)
        data.set("game-playTime", ++frames);
}
BENCHMARK(setFlagAmongMany)->Arg(10)->Arg(1000);

void updateButtons(benchmark::State& state) {
    Library library;
    library.Brondel.Input.init();
    for (auto _ : state)
        library.Brondel.Input.update();
}
BENCHMARK(updateButtons);

} // namespace
