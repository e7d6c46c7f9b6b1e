/*
 * Plays the album through key presses, clicks and drags in a studio where a photo shows blue, and
 * checks both the screen and the files that the notes are saved to. openWith takes photos and
 * opens the grid, clickOnTile and clickOnCanvas press buttons, and scribble draws a stroke that
 * inkOf later looks for in the saved notes. The album must be open before clickOnTile, and a
 * canvas before clickOnCanvas. Closing a canvas saves it, so the tests close or leave it before
 * they read the notes.
 */
#include "mivra/photoAlbum/PhotoAlbum.hpp"
#include "mivra/flyers/Flyer.hpp"
#include "mivra/flyers/Flyers.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/hints/Hints.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/photoAlbum/PhotoCanvas.hpp"
#include "mivra/photoAlbum/PhotoGrid.hpp"
#include "mivra/photoAlbum/PhotoThumbnail.hpp"
#include "mivra/photoAlbum/Prints.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "mivra/ui/Button.hpp"
#include "tests/mivra/camera/Studio.hpp"

namespace test {
namespace {

using mivra::PhotoID;
using platform::Path;
using Phase = mivra::Event::Phase;

constexpr Point strokeStart{200, 150};
constexpr Point strokeEnd{360, 150};

class PhotoAlbum : public testing::Test, public Studio {
protected:
    mivra::PhotoAlbum& album() { return *mivra().photoAlbum; }
    const auto& thumbnails() { return album().getGrid()->getThumbnails(); }

    /// Takes photos, opens the album, and gives the newest.
    PhotoID openWith(int photos) {
        // Only the shortfall is taken: after one snap, openWith(1) takes none.
        while (camera().count() < photos)
            snap();
        pressKey("p");
        step(2);
        return camera().getPhotoIDs().back();
    }

    void clickOnTile(std::string_view button) {
        click(centreOf(thumbnails().front()->getButton(button)));
        wait(600);
    }

    void clickOnCanvas(std::string_view button) {
        click(centreOf(album().getCanvas()->getButton(button)));
        wait(600);
    }

    void scribble() {
        clickOnTile("edit");
        drag(strokeStart, strokeEnd);
    }

    // Parts without ink come out blue, which the search for red in inkOf passes over.
    platform::Bitmap viewNotes(PhotoID photo) { return view(camera().getNotePaths(photo).at(0), Studio::blue); }
    /// The reddest point down the middle of the notes, if any is red at all.
    std::optional<platform::Colour> inkOf(PhotoID photo) {
        const platform::Bitmap notes = viewNotes(photo);
        std::optional<platform::Colour> ink;
        // Until something is found the bar is 0.3, then it is the best red so far: 0.2, 0.5, 0.4
        // down the column gives the 0.5, and 0.2 alone gives nothing.
        for (int y = 0; y < notes.size().height; ++y)
            if (const platform::Colour point = notes.pixel(notes.size().width / 2, y); point.r > (ink ? ink->r : 0.3f))
                ink = point;
        return ink;
    }
    bool hasInk(PhotoID photo) { return inkOf(photo).has_value(); }
};

TEST_F(PhotoAlbum, ListsNewestFirstScrollsToItsEndsAndHoldsOnlyThePicturesInView) {
    const PhotoID newest = openWith(15);
    ASSERT_EQ(thumbnails().size(), 15U);
    EXPECT_EQ(thumbnails()[0]->photoID, newest);
    EXPECT_EQ(mivra().input->getCurrentPOISection(), "photoAlbum");
    // Tile 1 stands to the right of tile 0 and tile 2 below it, so a row holds two.
    EXPECT_LE(thumbnails()[0]->contentBounds().xMax, thumbnails()[1]->contentBounds().xMin);
    EXPECT_LE(thumbnails()[0]->contentBounds().yMax, thumbnails()[2]->contentBounds().yMin);
    EXPECT_TRUE(thumbnails().front()->isDeveloped());
    EXPECT_FALSE(thumbnails().back()->isDeveloped());
    EXPECT_TRUE(waitUntil([&] { return pixel(centreOf(thumbnails().front().get())) == Studio::blue; }));

    const float top = album().getGrid()->y;
    drag({284, 250}, {284, 150});
    wait(1000);
    EXPECT_LE(album().getGrid()->y, top - 100);

    // The grid has to stop at its end: after thirty notches the last tile's button must still be
    // on the screen.
    for (int notch = 0; notch < 30; ++notch)
        scroll({0, -1});
    EXPECT_TRUE(engine().display.screenBounds().contains(centreOf(thumbnails().back()->getButton("edit"))));
    EXPECT_TRUE(thumbnails().back()->isDeveloped());
    EXPECT_FALSE(thumbnails().front()->isDeveloped());
}

TEST(PhotoAlbumLayout, HasTwoColumnsInANarrowWindowToo) {
    Studio game({.windowSize = {1280, 960}});
    game.snap();
    game.snap();
    game.pressKey("p");
    game.step(2);
    const auto& tiles = game.mivra().photoAlbum->getGrid()->getThumbnails();
    EXPECT_EQ(tiles[0]->y, tiles[1]->y);
}

TEST_F(PhotoAlbum, StaysClosedWhenClosedAtOnceOrEmpty) {
    album().open();
    wait(100);
    EXPECT_FALSE(album().isOpen());

    snap();
    album().open();
    // Closed before any time passes, so an opening still under way must not finish later.
    album().close();
    wait(100);
    EXPECT_FALSE(album().isOpen());
}

TEST_F(PhotoAlbum, NotesNeitherFogNorBlurHoweverOftenTheyAreSaved) {
    const PhotoID photo = openWith(1);
    scribble();
    drag({300, 200}, {700, 400});
    EXPECT_FALSE(mivra().hud->isVisible());
    clickOnCanvas("close");
    EXPECT_TRUE(album().isOpen());
    EXPECT_TRUE(mivra().hud->isVisible());
    EXPECT_TRUE(hasInk(photo));
    const platform::Bitmap first = viewNotes(photo);
    EXPECT_EQ(first.pixel(100, 300), Studio::blue);

    // Opening and closing saves the notes again without a new stroke. A byte may drift by 2
    // through rounding, but no further over the three saves.
    for (int visit = 0; visit < 3; ++visit) {
        clickOnTile("edit");
        clickOnCanvas("close");
    }
    EXPECT_TRUE(std::ranges::equal(first.bytes(), viewNotes(photo).bytes(),
                                   [](int before, int after) { return std::abs(before - after) <= 2; }));

    clickOnTile("edit");
    clickOnCanvas("clear");
    // A click outside the canvas closes it as well. The emptied notes keep their file but hold no
    // ink.
    click({3, 160});
    wait(600);
    EXPECT_FALSE(album().hasCanvas());
    EXPECT_EQ(camera().getNotePaths(photo).size(), 1U);
    EXPECT_FALSE(hasInk(photo));
}

TEST_F(PhotoAlbum, NotesDrawnInAColourModeKeepThePensColour) {
    Brondel().Settings.set("photoAlbumPenColor", "#ff0000");
    Brondel().Settings.set("graphicsSepiaModeEnabled", true);
    mivra().refreshModeFilter();
    const PhotoID photo = openWith(1);
    scribble();
    clickOnCanvas("close");
    const std::optional<platform::Colour> ink = inkOf(photo);
    ASSERT_TRUE(ink);
    // Ink that was saved with the sepia tint would have lost red and gained green.
    EXPECT_GT(ink->r, 0.8f);
    EXPECT_LT(ink->g, 0.1f);
}

TEST_F(PhotoAlbum, AnOpenCanvasIsSavedIntoItsOwnSlotHoweverTheGameIsLeft) {
    const std::pair<const char*, std::function<void()>> exits[] = {
        {"menu", [this] { pressKey("escape"); }},
        {"load", [this] { mivra().load(2); }},
        {"quit", [this] { restart(); }},
    };
    for (const auto& [name, leave] : exits) {
        // One more photo than before, so ink from an earlier exit cannot pass for this one's.
        const PhotoID photo = openWith(camera().count() + 1);
        scribble();
        leave();
        wait(600);
        EXPECT_FALSE(album().hasCanvas() || album().isOpen()) << name;
        EXPECT_TRUE(engine().files.list(Path::document("notes/slot2")).empty()) << name;

        mivra().load(1);
        EXPECT_TRUE(hasInk(photo)) << name;
        enterStudio();
    }

    openWith(1);
    scribble();
    // A reset drops the canvas with its notes: saving it afterwards would leave a file in the
    // emptied slot.
    mivra().reset();
    wait(600);
    EXPECT_FALSE(album().hasCanvas());
    EXPECT_TRUE(engine().files.list(Path::document("notes/slot1")).empty());
}

TEST(PhotoCanvas, LetsTheShortcutsThroughAndStillTakesTheStrokes) {
    Studio game({.files = {{"game/stages/hall/stage.cfg", "{}"}}});
    // Gives deleteBack a stage to go back to.
    game.mivra().theatre->setPreviousStageName("hall");
    game.mivra().inventory->pickupItem("plateHouse", true);
    game.mivra().photoAlbum->openCanvas(*game.snap());
    // The canvas holds back i and h, deleteBack goes to the hall, and p leaves the album open,
    // with the canvas kept throughout.
    for (const char* key : {"i", "h", "deleteBack", "p"}) {
        game.wait(500);
        game.pressKey(key);
        game.wait(500);
    }
    EXPECT_FALSE(game.mivra().inventory->isOpen() || game.mivra().hints->isOpen()) << "nothing opens over a canvas";
    EXPECT_TRUE(game.mivra().photoAlbum->isOpen());
    EXPECT_EQ(game.stageName(), "hall");

    ASSERT_TRUE(game.mivra().photoAlbum->hasCanvas());
    EXPECT_EQ(game.pixel((strokeStart + strokeEnd) / 2), Studio::blue);
    game.drag(strokeStart, strokeEnd);
    EXPECT_NE(game.pixel((strokeStart + strokeEnd) / 2), Studio::blue);
}

TEST_F(PhotoAlbum, APoppedOutPhotoTurnsGrowsAndDeletesItsOriginal) {
    const PhotoID photo = openWith(2);
    clickOnTile("pop");
    EXPECT_FALSE(album().isOpen());
    ASSERT_EQ(mivra().flyers->countFlyers(), 1);
    const platform::Group& visual = mivra().flyers->getLastTouchedFlyer()->getVisual();
    const auto handle = [&](std::string_view id) {
        for (platform::DisplayObject* child : visual.children())
            if (const auto* button = dynamic_cast<mivra::ui::Button*>(child); button && button->getID() == id)
                return centreOf(button);
        return Point{};
    };

    // Swapping the offset's axes and negating one turns it a quarter clockwise, as y runs down:
    // (50, -30) becomes (30, 50). The factor 0.7 shortens the arm without changing its angle, so
    // only the direction may count.
    const Point arm = handle("rotate") - visual.position();
    drag(handle("rotate"), visual.position() + Point{-arm.y, arm.x} * 0.7f);
    EXPECT_NEAR(visual.rotation, 90, 1);

    const float scale = visual.xScale;
    // Halfway to the centre shrinks the print to about 0.72 of its scale, not to half.
    drag(handle("scale"), handle("scale") + (visual.position() - handle("scale")) * 0.5f);
    EXPECT_NEAR(visual.xScale / scale, 0.72f, 0.05f);

    click(handle("delete"));
    EXPECT_EQ(mivra().flyers->countFlyers(), 0);
    // The ids run consecutively, so the older of the two photos is what remains.
    EXPECT_EQ(camera().getPhotoIDs(), std::vector{photo - 1});
    EXPECT_FALSE(engine().files.exists(camera().getPhotoPath(photo)));
}

TEST_F(PhotoAlbum, ASecondPopOutInOneSecondOnlyClosesTheAlbum) {
    const PhotoID photo = openWith(1);
    mivra::prints::popOut(context(), photo);
    album().show();
    // Counted with the first print on screen, so that an object left behind by the refused one
    // would show.
    const std::size_t objects = engine().display.root().numChildren();
    mivra::prints::popOut(context(), photo);

    EXPECT_FALSE(album().isOpen());
    EXPECT_EQ(mivra().flyers->countFlyers(), 1);
    EXPECT_EQ(heard(Phase::PhotoPoppedOut).size(), 1U);
    EXPECT_EQ(engine().display.root().numChildren(), objects);
}

TEST_F(PhotoAlbum, ADamagedPhotoIsABlankTileThatCanBeDrawnOnAndDeleted) {
    const PhotoID photo = *snap();
    // Both files are spoilt before the album opens, and openWith(1) then takes no new photo.
    engine().files.write(camera().getPhotoPath(photo), "not a picture");
    engine().files.write(camera().getNotePath(photo, 1), "nor this");
    openWith(1);
    ASSERT_TRUE(waitUntil([&] { return hasLogged("cannot be read"); }, 600'000));
    const platform::Colour tile = pixel(centreOf(thumbnails().front().get()) - Point{20, 0});
    EXPECT_GT(std::min({tile.r, tile.g, tile.b}), 0.7f);

    scribble();
    clickOnCanvas("close");
    EXPECT_TRUE(hasInk(photo));

    // Discarding the only photo closes the album and removes its notes.
    mivra::prints::discard(context(), photo);
    wait(100);
    EXPECT_FALSE(album().isOpen());
    EXPECT_TRUE(engine().files.list(Path::document("notes/slot1")).empty());
}

} // namespace
} // namespace test
