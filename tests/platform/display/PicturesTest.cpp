/*
 * Follows pictures from file to screen: choosing a variant for the window, decoding, refusing
 * damaged data, holding textures and drawing through sheets, bitmaps and masks. Captures go the
 * other way, from the scene into new images or saved files. Tests write their own files, mostly
 * halves of two colours, so that one pixel on either side of the seam tells which part of a
 * picture landed where. Warnings, texture memory and elapsed time are checked where the pixels
 * alone would not show the difference.
 */
#include "platform/display/Snapshot.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/display/ThumbnailLoad.hpp"
#include "tests/platform/display/DisplayFixture.hpp"

namespace platform {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;
using Pictures = DisplayFixture;
using Captures = DisplayFixture;

TEST_F(Pictures, EveryWindowFindsAVariantAndMeasuresItInContentUnits) {
    writeHalves("room@2x.jpg", {80, 40}, red, blue);
    writeHalves("icon.png", {10, 10}, red, red);
    writeHalves("icon@4x.png", {40, 40}, red, red);
    // The windows give 1.125, 2.25 and 6.75 pixels a unit. The plain icon still serves the first,
    // the second needs the sharper file, and the third makes do with the sharpest there is.
    for (const auto& [window, icon] :
         {std::pair{PixelSize{640, 360}, "icon.png"}, {{1280, 720}, "icon@4x.png"}, {{3840, 2160}, "icon@4x.png"}}) {
        display.resize(window);
        EXPECT_EQ(display.findImage("icon.png"), Path(icon));
        EXPECT_EQ(display.imageSize("icon.png"), (Size{10, 10}));
        EXPECT_EQ(root.add<Image>("room.jpg").size(), (Size{40, 20}));
        // Asking for a variant by its full name gives the same size in units as the plain name: 80
        // by 40 pixels at two a unit.
        EXPECT_EQ(display.imageSize("room@2x.jpg"), (Size{40, 20}));
    }
}

TEST(SharpPictures, TheSharpestVariantMayBeStoredAsWebpWhateverFormatItsNameGives) {
    test::HeadlessEngine host{{.windowSize = {1920, 1280}, .fixtures = {"media"}}}; // four pixels a unit
    Display& display = host->display;
    // Forty pixels by twenty: red, then blue, then a clear column of four.
    EXPECT_EQ(display.findImage("halves.png"), Path("halves@4x.webp"));
    EXPECT_EQ(display.imageSize("halves.jpg"), (Size{10, 5}));

    display.root().add<Image>("halves.png").setPosition({100, 100});
    EXPECT_THAT(host.pixel({97, 100}), Looks(Colour{1, 0, 0}));
    EXPECT_THAT(host.pixel({102, 100}), Looks(Colour{0, 0, 1}));
    // The picture spans 95 to 105, so this point is 38 pixels in, within the clear last four
    // columns, where the black ground shows.
    EXPECT_THAT(host.pixel({104.5f, 100}), Looks(Colour{0, 0, 0}));
}

TEST_F(Pictures, MissingAndDamagedFilesAreLoggedOnceAndDrawNothing) {
    writeHalves("whole.png", {64, 64}, red, blue);
    host->files.write("cut.png", host->files.read("whole.png")->substr(0, 60));
    host->files.write("words.jpg", "not a picture");
    // The missing picture is asked for twice but warned about once. Sizes are given since there is
    // no readable picture to take them from.
    for (const char* name : {"absent.png", "absent.png", "cut.png", "words.jpg"})
        placed(root.add<Image>(name, Size{50, 50}), {100, 100});

    EXPECT_THAT(host.pixel({100, 100}), Looks(black));
    EXPECT_THAT(host.warnings(),
                UnorderedElementsAre("The picture absent.png is missing.", "The picture cut.png is damaged.",
                                     "The picture words.jpg is damaged."));
}

/// Eight by eight pixels of a palette with transparency: the top half red, the bottom half half-clear blue, then clear.
const std::string palettePicture(
    "\x89\x50\x4E\x47\x0D\x0A\x1A\x0A\x00\x00\x00\x0D\x49\x48\x44\x52\x00\x00\x00\x08\x00\x00\x00\x08\x08\x03\x00\x00"
    "\x00\xF3\xD1\x4E\xB9\x00\x00\x00\x09\x50\x4C\x54\x45\xFF\x00\x00\x00\x00\xFF\x00\xFF\x00\x87\x0D\x1E\x08\x00\x00"
    "\x00\x03\x74\x52\x4E\x53\xFF\x80\x00\x7F\x6D\x68\x78\x00\x00\x00\x13\x49\x44\x41\x54\x78\xDA\x63\x60\x20\x02\x30"
    "\x02\x01\x13\x10\xE0\x61\x00\x00\x03\x88\x00\x31\xEB\x54\x91\x89\x00\x00\x00\x00\x49\x45\x4E\x44\xAE\x42\x60\x82",
    112);

// Damaged files are tried both as thumbnails and as images on the screen, twice over. The time
// limit and the captured error output cover all of these attempts together.
TEST_F(Pictures, ADamagedPictureFailsAtOnceAndQuietly) {
    // Chunks that claim far more than the file holds, and a picture cut short in its data.
    std::vector<std::pair<std::string, std::string>> files{{"cut.png", palettePicture.substr(0, 75)}};
    // Each file is 33 bytes of the good picture, four bytes of claimed length, four of chunk name
    // and 16 of filler, which makes the 57 checked below.
    for (const char* chunk : {"bKGD", "cHRM", "gAMA", "pHYs", "sRGB", "tEXt", "tIME", "zTXt"})
        files.emplace_back(fmt::format("{}.png", chunk),
                           palettePicture.substr(0, 33) + "\x7F\xFF\xFF\xF0" + chunk + std::string(16, 'x'));

    // The error stream is captured so that a message written by the decoder itself, past the
    // engine's own log, would be noticed.
    testing::internal::CaptureStderr();
    const auto start = std::chrono::steady_clock::now();
    for (const auto& [name, bytes] : files) {
        ASSERT_EQ(bytes.size(), name == "cut.png" ? 75U : 57U);
        host->files.write(Path::document(name), bytes);
        EXPECT_FALSE(ThumbnailLoad(host->files, Path::document(name), 1).take()) << name;
        placed(root.add<Image>(Path::document(name), Size{50, 50}), {100, 100});
    }
    EXPECT_THAT(host.pixel({100, 100}), Looks(black));
    // A document is read again whenever it is shown anew, as a slot's picture is.
    for (const auto& [name, bytes] : files)
        placed(root.add<Image>(Path::document(name), Size{50, 50}), {100, 100});
    EXPECT_THAT(host.pixel({100, 100}), Looks(black));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::Not(testing::HasSubstr("png")));
    // Each file has been shown twice by now, yet it has earned a single warning.
    EXPECT_EQ(host.warnings().size(), files.size());

    // The whole picture still shows its colours, and how far each covers.
    host->files.write("palette.png", palettePicture);
    placed(root.add<Image>("palette.png", Size{80, 80}), {300, 100});
    // Each of the eight pixels is drawn ten units wide, over 260 to 340 across and 60 to 140 down.
    // These three points fall in the red top, the half-clear blue at the lower left and the clear
    // lower right.
    EXPECT_THAT(host.pixel({300, 70}), Looks(red));
    EXPECT_THAT(host.pixel({280, 130}), Looks((Colour{0, 0, 0.5f})));
    EXPECT_THAT(host.pixel({320, 130}), Looks(black));
}

TEST_F(Pictures, AFileIsReadOnlyAsTheFormatThatItsHeaderDeclares) {
    // The header of a JPEG of 16 by 16 pixels, whose first segment holds a picture of 4 by 4 in another format.
    const std::string other =
        "<svg xmlns='http://www.w3.org/2000/svg' width='4' height='4'><rect width='4' height='4'/></svg>";
    // The segment's length, 0x0101 or 257, counts its own two bytes, so 255 are left for the other
    // picture and its padding. The last part needs its explicit length of 13 because it holds zero
    // bytes, at the first of which a plain literal would end.
    host->files.write("hidden.jpg", "\xFF\xD8\xFF\xE0\x01\x01" + other + std::string(255 - other.size(), ' ') +
                                        std::string("\xFF\xC0\x00\x0B\x08\x00\x10\x00\x10\x01\x01\x11\x00", 13));
    writeHalves("whole.jpg", {16, 16}, red, blue);

    EXPECT_FALSE(ThumbnailLoad(host->files, Path("hidden.jpg"), 1).take());
    // An ordinary JPEG goes the same way and must load, which shows that the refusal above is due
    // to the content.
    EXPECT_TRUE(ThumbnailLoad(host->files, Path("whole.jpg"), 1).take());
}

TEST_F(Pictures, AThumbnailThatIsNoLongerWantedStopsSoon) {
    const std::string bytes =
        *render::encodeImage(render::Pixels({render::maxImageSide, 4096}), render::ImageFormat::Png);
    host->files.write("huge.png", bytes);
    const auto start = std::chrono::steady_clock::now();
    { const ThumbnailLoad dropped(host->files, Path("huge.png"), 1); }
    // The load has been destroyed by the end of the block above, so this includes whatever its
    // destructor had to wait for.
    const auto dropping = std::chrono::steady_clock::now() - start;
    // The whole load has to run after the dropped one, because the check below takes its time as
    // what has passed since start less the dropping. Dropping must take under a third of that.
    EXPECT_TRUE(ThumbnailLoad(host->files, Path("huge.png"), 1).take());
    // Dropped at once, the load waits for a small part of the whole decoding.
    EXPECT_LT(dropping * 3, std::chrono::steady_clock::now() - start - dropping);
}

TEST_F(Pictures, TexturesAreMadeWhenDrawnAndKeptWithinABudget) {
    writeHalves("big.jpg", {1024, 1024}, red, blue);
    const std::string bytes = *host->files.read("big.jpg");
    Image& image = placed(root.add<Image>("big.jpg"), {100, 100});
    // Adding an image makes no texture yet; the first one is made by draw().
    EXPECT_EQ(display.textureMemoryUsed(), 0U);

    for (int i = 0; i < 16; ++i) {
        host->files.write(fmt::format("big{}.jpg", i), bytes);
        image.setFill(Path(fmt::format("big{}.jpg", i)));
        display.draw();
    }
    // At four bytes a pixel one such texture takes 4 MiB, so all sixteen would need 64 MiB. The
    // total stays at 48 MiB, room for twelve.
    EXPECT_EQ(display.textureMemoryUsed(), 48U << 20U);
    // This is the picture used longest ago, and it must show correctly whether or not its texture
    // was given up.
    image.setFill(Path("big0.jpg"));
    EXPECT_THAT(host.pixel({50, 100}), Looks(red));
}

TEST_F(Pictures, APictureBesideTheScreenIsReadyBeforeItSlidesInFromUnderAClip) {
    writeHalves("near.png", {64, 64}, red, blue);
    writeHalves("far.png", {128, 128}, red, blue);
    Group& strip = root.add<Group>();
    strip.clip = Bounds{0, 0, 480, 320};
    Image& near = placed(strip.add<Image>("near.png"), {480 + 100, 160});
    placed(root.add<Image>("far.png"), {480 + 400, 160});

    display.draw();
    // The near picture starts at 548, 68 units beyond the right edge, and is prepared although the
    // clip hides it. The far one starts at 816 and takes no memory yet.
    EXPECT_EQ(display.textureMemoryUsed(), 64U * 64U * 4U);
    near.setPosition({400, 160});
    EXPECT_THAT(host.pixel({410, 160}), Looks(blue));
}

TEST_F(Pictures, APictureDrawnSmallShowsTheMeanOfItsPixels) {
    // Every sixth pair of columns is white. Drawn at a sixth of its size, with no filtering beyond the nearest four
    // texels, each pixel would fall on such a pair and come out white.
    writePicture("stripes.png", {120, 120}, [](int x, int) { return x % 6 == 2 || x % 6 == 3 ? white : black; });
    placed(root.add<Image>("stripes.png", Size{10, 10}), {100, 100});
    // Two columns in six are white, a third of the 100 square units.
    EXPECT_NEAR(litArea(), 100.0f / 3, 4);
}

TEST_F(Pictures, AnImageKeepsADocumentThatIsThenReplaced) {
    writeHalves(Path::document("photo.png"), {20, 20}, red, red);
    placed(root.add<Image>(Path::document("photo.png")), {50, 50});
    writeHalves(Path::document("photo.png"), {20, 20}, blue, blue);
    placed(root.add<Image>(Path::document("photo.png")), {100, 50});
    host->files.remove(Path::document("photo.png"));
    // No frame has been drawn before the file is replaced and removed, so each image must have
    // held on to the contents it was added with.
    EXPECT_THAT(host.pixel({50, 50}), Looks(red));
    EXPECT_THAT(host.pixel({100, 50}), Looks(blue));
}

TEST_F(Pictures, SpritesPlayTheFramesOfASheet) {
    const Colour colours[] = {red, green, blue};
    writePicture("fan@2x.png", {60, 20}, [&](int x, int) { return colours[x / 20]; });
    // Frames are given in units as left, top, right and bottom; at two pixels a unit, each covers
    // one 20-pixel band of colour.
    const auto sheet =
        std::make_shared<const ImageSheet>(ImageSheet{"fan.png", {{0, 0, 10, 10}, {10, 0, 20, 10}, {20, 0, 30, 10}}});
    Sprite& sprite = root.add<Sprite>(
        sheet, std::vector<SpriteSequence>{{.name = "swing", .bounces = true}, {"once", {3, 2}, 100, 1}});
    sprite.play();
    std::vector<int> frames;
    // The frame is read before each step, so the list begins with the first frame. A bouncing
    // sequence turns at its ends without showing them twice.
    for (; frames.size() < 6; host.step())
        frames.push_back(sprite.frame());
    EXPECT_THAT(frames, ElementsAre(1, 2, 3, 2, 1, 2));

    sprite.setSequence("once");
    sprite.setPosition({100, 100});
    sprite.setScale(10);
    sprite.play();
    host.step(2);
    // The sequence begins with the sheet's third frame, the blue one, and ends by resting on the
    // second, the green one.
    EXPECT_THAT(host.pixel({100, 100}), Looks(blue));
    host.wait(500);
    EXPECT_FALSE(sprite.isPlaying());
    // At ten times its size the sprite spans 50 to 150, so this point is at the edge where the
    // blue frame adjoins the green one in the sheet.
    EXPECT_THAT(host.pixel({149, 100}), Looks(green)) << "the next frame must not bleed in";
}

TEST_F(Pictures, ABitmapShowsWhatWasWrittenOnceItIsInvalidated) {
    const auto bitmap = std::make_shared<Bitmap>(PixelSize{2, 2});
    placed(root.add<Image>(bitmap, Size{100, 100}), {50, 50});
    display.draw();
    bitmap->setPixel(1, 0, red.withAlpha(0.5f));
    // The texture was made by the draw above, so the written pixel stays unseen until invalidate()
    // is called. The point is near the corner, where the top right pixel is not mixed with its
    // neighbours.
    EXPECT_THAT(host.pixel({95, 5}), Looks(black));
    bitmap->invalidate();
    EXPECT_THAT(host.pixel({95, 5}), Looks(Colour{0.5f, 0, 0}));
}

TEST_F(Pictures, MasksArePlacedOnTheirObjectAndNest) {
    writeHalves("mask@2x.png", {80, 80}, white, black);
    Group& group = placed(root.add<Group>(), {100, 100});
    Rect& box = addBox(group, {}, {200, 200}, white);
    box.mask = Mask{.path = "mask.png", .scale = {2, 2}};
    // The mask is 40 units square, doubled to 80, and its white left half lets 40 by 80 of the box
    // through. Nothing shows outside the mask.
    EXPECT_NEAR(litArea(), 40 * 80, 40);

    group.mask = Mask{.path = "mask.png", .rotation = 90};
    // Turned by 90 degrees, the white half is on top: 40 wide and 20 high, above the group's
    // centre. It shares only the upper left 20 by 20 with the left half that the box's own mask
    // lets through.
    EXPECT_NEAR(litArea(), 20 * 20, 10);
    EXPECT_THAT(host.pixel({90, 90}), Looks(white));
}

TEST_F(Pictures, TheOutlineIsThatOfTheLargestPatch) {
    writePicture("letter@2x.png", {100, 100}, [](int x, int y) {
        const bool isLetter = x >= 20 && y >= 10 && (x < 40 || y >= 80);
        const bool isHole = x >= 25 && x < 35 && y >= 20 && y < 30;
        return (isLetter && !isHole) || x + y < 5 ? white : clear;
    });
    // At two pixels a unit the corners come out at half their pixel positions, measured from the
    // picture's top left. The hole adds no points, and the speck of 15 pixels in the corner is
    // passed over as the smaller patch.
    EXPECT_THAT(
        display.traceOutline("letter.png", 2),
        UnorderedElementsAre(Point{10, 5}, Point{20, 5}, Point{20, 40}, Point{50, 40}, Point{50, 50}, Point{10, 50}));
    writeHalves("blank.png", {8, 8}, clear, clear);
    EXPECT_TRUE(display.traceOutline("blank.png", 2).empty());
}

TEST_F(Captures, ACaptureOutlivesItsSubjectAndFadesAsOnePicture) {
    Snapshot& stage = placed(root.add<Snapshot>(Size{100, 100}), {20, 100});
    addBox(stage.group(), {}, {300, 300}, red);
    addBox(stage.group(), {0, -25}, {300, 50}, green);
    // The stage spans -30 to 70, and a plain capture keeps only what is on the screen, from 0.
    // Owned destroys this capture at the end of the statement.
    EXPECT_EQ(Owned<Image>(display.capture(stage))->contentBounds(), (Bounds{0, 50, 70, 150}));

    // With the second argument true, the part beyond the screen is captured as well, so the image
    // is 100 wide and not 70.
    const Handle<Image> capture = display.capture(stage, true);
    EXPECT_EQ(display.textureMemoryUsed(), 0U);
    stage.destroy();
    host.step();
    capture->x = 200;
    for (const float alpha : {1.0f, 0.5f}) {
        capture->alpha = alpha;
        // The green box lies over the red one. If the two faded separately, red would shine
        // through the green at half alpha.
        EXPECT_THAT(host.pixel({155, 60}), Looks(Colour{0, alpha, 0}));
        EXPECT_THAT(host.pixel({245, 140}), Looks(Colour{alpha, 0, 0}));
        EXPECT_THAT(host.pixel({255, 140}), Looks(black));
    }
}

TEST_F(Captures, APartOfTheScreenIsOpaque) {
    addBox(root, {10, 10}, {20, 20}, red);
    Image& capture = placed(display.captureBounds({0, 0, 40, 20}), {200, 200});
    addBox(root, {200, 200}, {100, 100}, blue).toBack();
    capture.setScale(2);
    EXPECT_THAT(host.pixel({170, 200}), Looks(red));
    // The right half of the captured area was empty, yet it covers the blue box behind it: empty
    // screen is captured as opaque black.
    EXPECT_THAT(host.pixel({230, 200}), Looks(black));
}

TEST_F(Captures, SavedFilesHoldTheObjectAtTheResolutionOfTheWindow) {
    Group& notes = root.add<Group>();
    addBox(notes, {0, 10}, {40, 20}, red.withAlpha(0.5f));
    addBox(notes, {0, 30}, {40, 20}, blue);
    // The group reaches from -20 to 20 across. With true the whole of it is saved, 80 by 80
    // pixels; without, as for the JPEG, only the half on the screen, 40 by 80.
    ASSERT_TRUE(display.save(notes, Path::document("notes.png"), true));
    ASSERT_TRUE(display.save(notes, Path::document("notes.jpg")));
    // A path that climbs out of the documents makes save() return false.
    EXPECT_FALSE(display.save(notes, Path::document("../escape.png")));
    notes.destroy();

    EXPECT_EQ(display.imageSize(Path::document("notes.jpg")), (Size{40, 80}));
    // The name carries no @2x, so one pixel of the file counts as one unit, and the picture
    // appears at twice the size of the saved object.
    EXPECT_EQ(placed(root.add<Image>(Path::document("notes.png")), {100, 100}).size(), (Size{80, 80}));
    EXPECT_THAT(host.pixel({100, 80}), Looks(Colour{0.5f, 0, 0})) << "premultiplied twice, it would be darker";
    EXPECT_THAT(host.pixel({100, 120}), Looks(blue));
}

} // namespace
} // namespace platform
