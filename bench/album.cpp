// The album at its limit of photos, each with notes, at 1280x720.

#include "mivra/camera/Camera.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/photoAlbum/PhotoAlbum.hpp"
#include "mivra/photoAlbum/PhotoCanvas.hpp"
#include "mivra/photoAlbum/PhotoGrid.hpp"
#include "platform/display/Display.hpp"
#include "platform/files/Files.hpp"
#include "tests/support/HeadlessGame.hpp"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

namespace {

constexpr const char* room = "hub2";

// Takes one photo through the camera and gets its note by opening and dismissing the canvas, then
// copies the two files under the other ids, which spares taking each photo.
void fillAlbum(test::HeadlessGame& game) {
    mivra::Camera& camera = *game.mivra().camera;
    const mivra::PhotoID original = camera.takePhoto({.hideFlash = true, .hideAnimation = true}).value();
    game.mivra().photoAlbum->openCanvas(original);
    game.mivra().photoAlbum->getCanvas()->dismiss();

    const std::string photo = game->files.read(camera.getPhotoPath(original)).value();
    const std::string notes = game->files.read(camera.getNotePaths(original).at(0)).value();
    // Starts at 1 and stops below the limit: a limit of 100 gives 99 copies, which fill the album
    // if the original has id 0.
    for (mivra::PhotoID id = 1; id < game.Brondel().Settings.get("photoAlbumMaxPhotos").integer(); ++id) {
        game->files.write(camera.getPhotoPath(id), photo);
        game->files.write(camera.getNotePath(id, id), notes);
    }
    // The copies went straight to the files, past the camera, so this has to follow the last of
    // them.
    camera.postInit();
}

void takingAPhoto(benchmark::State& state) {
    test::HeadlessGame game({.settings = {{"photoAlbumMaxPhotos", 0}}});
    game.enter(room);
    for (auto _ : state)
        game.mivra().camera->takePhoto();
}
BENCHMARK(takingAPhoto)->Unit(benchmark::kMillisecond)->Iterations(10);

void scrollingAFullAlbum(benchmark::State& state) {
    using Milliseconds = std::chrono::duration<double, std::milli>;
    test::HeadlessGame game;
    game.enter(room);
    fillAlbum(game);
    game.mivra().photoAlbum->open();
    // Opening, two steps and a first drawing come before the loop, so their cost is in no measured
    // frame.
    game.step(2);
    game->display.draw();

    mivra::PhotoGrid& grid = *game.mivra().photoAlbum->getGrid();
    Milliseconds worst{};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        grid.scrollTo(grid.y - 8);
        game.step();
        game->display.draw();
        // The benchmark's own figure is an average, in which a single slow frame would be lost.
        worst = std::max<Milliseconds>(worst, std::chrono::steady_clock::now() - start);
    }
    state.counters["worstFrameMs"] = worst.count();
    // Read once after the last round, so it is the figure at the end and not a peak.
    state.counters["textureMB"] = double(game->display.textureMemoryUsed()) / (1 << 20);
}
BENCHMARK(scrollingAFullAlbum)->Unit(benchmark::kMillisecond)->Iterations(400);

} // namespace
