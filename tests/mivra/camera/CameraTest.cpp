/*
 * Takes photos in a studio whose scene is plain blue and checks the picture, the flight of the
 * print, the files, the records and the cases in which the camera refuses. Any pixel that is not
 * blue betrays something that should have been hidden. Photos belong to a save slot, with a file
 * on the disk and a record in the flags, and the later tests make sure that these two stay in step
 * through restarts, failures, resets and restoring.
 */
#include "mivra/frontend/Frontend.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/locations/Locations.hpp"
#include "mivra/messages/Messages.hpp"
#include "mivra/photoAlbum/PhotoAlbum.hpp"
#include "tests/mivra/camera/Studio.hpp"

namespace test {
namespace {

using mivra::PhotoID;
using platform::Path;
using Phase = mivra::Event::Phase;
using Photos = std::vector<PhotoID>;

int countPixelsThatAreNotBlue(const platform::Bitmap& picture) {
    int count = 0;
    for (int y = 0; y < picture.size().height; ++y)
        for (int x = 0; x < picture.size().width; ++x) {
            const platform::Colour colour = picture.pixel(x, y);
            // Small errors of colour are let through: (0.05, 0.05, 0.95) is blue, while one
            // channel out of range is enough to count the pixel, and to count it once.
            count += colour.r > 0.1f || colour.g > 0.1f || colour.b < 0.9f;
        }
    return count;
}

TEST(Camera, PhotographsTheSceneAloneWhateverIsOpen) {
    Studio game;
    const auto expectCleanPhoto = [&](const char* situation) {
        game.wait(100);
        const auto photo = game.camera().takePhoto();
        // Ends only this lambda when it fails; the situations after it are still tried.
        ASSERT_TRUE(photo);
        EXPECT_EQ(countPixelsThatAreNotBlue(game.view(game.camera().getPhotoPath(*photo))), 0) << situation;
        // The interface is hidden for the picture, so it has to be back soon afterwards.
        game.step(2);
        EXPECT_TRUE(game.mivra().hud->isVisible()) << situation;
    };

    game.moveMouse({200, 100});
    game.mivra().messages->show("|Say cheese.|");
    expectCleanPhoto("a caption and the cursor");
    // Has to follow directly on another photo, as the flash and the print are on the screen for a
    // short while only.
    expectCleanPhoto("the flash and the print of the photo before");

    game.mivra().locations->open();
    expectCleanPhoto("the map");
    // The map is shut by taking the photo, whereas the album further down stays open and is merely
    // left out of the picture.
    EXPECT_FALSE(game.mivra().locations->isOpen());

    game.mivra().photoAlbum->open();
    expectCleanPhoto("the album");
    EXPECT_TRUE(game.mivra().photoAlbum->isOpen());
}

TEST(Camera, TakesTheSamePictureAndFliesItByEveryRoute) {
    platform::SystemInfo problemChip;
    problemChip.glRenderer = "Radeon RX560";
    // Each entry takes the camera down another way of capturing the screen, and the same checks
    // must hold for all three.
    const std::pair<const char*, GameOptions> routes[] = {{"a chip that cannot capture", {.system = problemChip}},
                                                          {"snapshots", {.settings = {{"graphicsUseSnapshots", true}}}},
                                                          {"the console", {.system = device::console()}}};
    for (const auto& [route, options] : routes) {
        Studio game(options);
        auto& mark = game.stage().getVisual().add<platform::Rect>(platform::Size{200, 200});
        // The square is centred on the corner of the screen, so what can be seen of it reaches to
        // 100: the point at 90 lies inside it and the one at 110 outside.
        mark.setPosition(game.stage().getVisual().contentToLocal({0, 0}));
        mark.fillColour = {1, 0, 0};
        game.step();
        const PhotoID photo = game.camera().takePhoto({.hideFlash = true}).value();
        // With the mark gone from the scene, red in the corner can only come from the print.
        mark.destroy();

        // The print covers the screen at first, so it puts the mark back in its corner.
        EXPECT_GT(game.pixel({90, 90}).r, 0.9f) << route;
        EXPECT_GT(game.pixel({110, 110}).b, 0.9f) << route;
        game.wait(1500);
        EXPECT_GT(game.pixel({90, 90}).b, 0.9f) << route;
        EXPECT_TRUE(game->files.exists(game.camera().getPhotoPath(photo))) << route;
        // The intermediate picture must not be left behind once the photo has its file.
        EXPECT_FALSE(game->files.exists(Path::temporary(std::to_string(photo) + ".jpg"))) << route;
    }
}

TEST(Camera, KeepsEveryPhotoOfOneSecondAcrossARestartAndOnlyInItsSlot) {
    for (const auto& system : {device::desktop(), device::console()}) {
        Studio game({.system = system});
        const Photos taken{*game.snap(), *game.snap(), *game.snap()};
        // Three photos within one second cannot all bear the same time, so the later ones count up
        // from the first.
        EXPECT_EQ(taken, (Photos{taken[0], taken[0] + 1, taken[0] + 2}));
        // None of these may pass for a photo: other endings, names that are not plain digits, a
        // negative number, one of 20 digits that is too large for 64 bits, and a folder called
        // "7.png".
        for (const char* stray : {"Thumbs.db", "12.jpg", "12x.png", "-3.png", "99999999999999999999.png", "7.png/a"})
            game->files.write(Path::document(std::string("photos/slot1/") + stray), "");

        game.restart();
        EXPECT_EQ(game.camera().getPhotoIDs(), taken);
        EXPECT_EQ(game.camera().getPhotoData(taken[2])->stage, "game-stages-studio");
        EXPECT_TRUE(game.camera().hasStageBeenPhotographed("game-stages-studio"));

        game.mivra().load(2);
        EXPECT_EQ(game.camera().count(), 0);
        EXPECT_FALSE(game.camera().hasStageBeenPhotographed("studio"));
        // Another slot can be asked about by its name without being loaded, and the short name of
        // the stage serves as well as the full one.
        EXPECT_TRUE(game.camera().hasStageBeenPhotographed("studio", "1"));
    }
}

TEST(Camera, ReportsTheFirstPhotoOnceWithOrWithoutItsFlight) {
    for (const bool isAnimated : {true, false}) {
        Studio game({.settings = {{"cameraAnimationsEnabled", isAnimated}}});
        game.camera().takePhoto();
        game.wait(1000);
        // With the flight the report waits until the print has landed, between 1000 and 1500 ms;
        // without it the report is there at once.
        EXPECT_EQ(game.heard(Phase::PhotoTaken).size(), isAnimated ? 0U : 1U);
        game.wait(500);
        game.camera().takePhoto();
        game.wait(1500);

        const auto reports = game.heard(Phase::PhotoTaken);
        ASSERT_EQ(reports.size(), 2U);
        EXPECT_TRUE(reports[0].isFirstPhoto);
        EXPECT_FALSE(reports[1].isFirstPhoto);
    }
}

TEST(Camera, RefusesWithoutTheItemWhileDisabledAtTheLimitAndInTheMenu) {
    Studio game({.settings = {{"photoAlbumMaxPhotos", 2}}});
    // Without the item the key must do nothing; the count of 0 below covers this attempt as well
    // as the one while disabled.
    game.pressKey("c");
    game.camera().disable();
    EXPECT_FALSE(game.snap());
    EXPECT_EQ(game.camera().count(), 0);

    // Nothing here enables the camera again, so picking up the item has to undo the disabling too.
    game.mivra().inventory->pickupItem("cameraAndPhotoAlbum", true);
    game.pressKey("c");
    EXPECT_EQ(game.camera().count(), 1);
    const PhotoID last = game.snap().value();
    // The key took the first photo and the snap the second, which fills the limit of 2.
    EXPECT_FALSE(game.snap());

    // Makes room again, so that the refusal below is due to the open menu and not to the limit.
    game.camera().deletePhoto(last);
    game.mivra().frontend->toggle();
    EXPECT_FALSE(game.snap());
}

TEST(Camera, KeepsNoRecordOfAPhotoThatTheDiskRefused) {
    Studio game;
    // Only the picture files fail, so the flags could still be saved and a record without its file
    // would show.
    game->files.shouldFail = [](const Path& path, auto) { return path.name.starts_with("photos/"); };
    EXPECT_FALSE(game.snap());

    EXPECT_TRUE(game.hasLogged("could not be saved"));
    EXPECT_EQ(game.camera().count(), 0);
    EXPECT_EQ(game.mivra().flags->get("metadata-photos").size(), 0U);
    EXPECT_FALSE(game.camera().hasStageBeenPhotographed("studio"));
    EXPECT_TRUE(game.mivra().hud->isVisible());
}

TEST(Camera, ForgetsFilesAndRecordsOnAReset) {
    Studio game;
    const PhotoID old = *game.snap();
    game->files.write(game.camera().getNotePath(old, 5), "");
    game.mivra().reset();
    // Gives work that was still under way at the reset time to finish, so that a file written late
    // would be found.
    game.wait(2000);
    EXPECT_TRUE(game->files.list(Path::document("photos/slot1")).empty());
    EXPECT_TRUE(game->files.list(Path::document("notes/slot1")).empty());

    game.enterStudio();
    game.snap();
    // One record and not two: the old photo must not come back with the new one.
    EXPECT_EQ(game.mivra().flags->get("metadata-photos").size(), 1U);
}

TEST(Camera, RestoresAPhotoWithItsOwnNotesNewestFirst) {
    Studio game;
    for (const char* name :
         {"photos/slot1/17.png", "notes/slot1/17~9.png", "notes/slot1/17~10.png", "notes/slot1/117~11.png"})
        game->files.write(Path::temporary(name), "");
    // There is no file for 16, so this must add no photo.
    game.camera().restorePhoto(16);
    game.camera().restorePhoto(17);
    game.camera().restoreNotes(17);

    EXPECT_EQ(game.camera().getPhotoIDs(), Photos{17});
    // Notes are ordered by number: as text, "17~9" would count as newer than "17~10". The note of
    // photo 117 also ends in "17~11.png" and must stay where it is.
    EXPECT_EQ(game.camera().getNotePaths(17),
              (std::vector{Path::document("notes/slot1/17~10.png"), Path::document("notes/slot1/17~9.png")}));
    EXPECT_TRUE(game->files.exists(Path::temporary("notes/slot1/117~11.png")));
}

} // namespace
} // namespace test
