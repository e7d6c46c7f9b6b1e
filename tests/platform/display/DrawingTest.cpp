/*
 * Draws small scenes and checks the pixels that come out: shapes, gradients, blending, text,
 * effects and particles, and which frames are drawn at all. Expected values are worked out by hand
 * from the geometry or the colour arithmetic, so a change in a scene's numbers needs a change in
 * its expectations. Line breaking is tested without a display, through a plain function that says
 * whether a line fits.
 */
#include "platform/base/Value.hpp"
#include "platform/display/Emitter.hpp"
#include "platform/display/Snapshot.hpp"
#include "platform/display/Text.hpp"
#include "platform/text/LineBreaking.hpp"
#include "tests/platform/display/DisplayFixture.hpp"

#include <numbers>

namespace platform {
namespace {

using testing::ElementsAre;
using Drawing = DisplayFixture;

// Light summed over the screen shows holes, overlaps and wrong fringes alike.
TEST_F(Drawing, ShapesCoverJustTheirArea) {
    constexpr float pi = std::numbers::pi_v<float>;
    // Each shape is drawn at half alpha, so a spot covered twice by its own triangles would come
    // out too bright, and the measured light is doubled to make up for it. The uneven position
    // puts edges inside pixels. Destroying the shape leaves the screen empty for the next one.
    const auto expectArea = [&](Shape& shape, float area) {
        shape.setPosition({200.3f, 150.1f});
        shape.alpha = 0.5f;
        EXPECT_NEAR(2 * litArea(), area, area * 0.025f);
        shape.destroy();
    };
    expectArea(root.add<Circle>(10.0f), 100 * pi);
    // The corners take four squares of 10 by 10 off the rectangle and give back one whole circle
    // of radius 10.
    expectArea(root.add<Rect>(Size{40, 30}, 10.0f), 1200 - 400 + 100 * pi);
    // At 0.4 pixels high, the bar can show its true area only through partly lit pixels.
    expectArea(root.add<Rect>(Size{200, 0.2f}), 40);
    // The notch is a triangle 60 wide and 40 high, so 3600 - 1200 = 2400 remain.
    expectArea(root.add<Polygon>(std::vector<Point>{{0, 0}, {0, 60}, {30, 20}, {60, 60}, {60, 0}}), 2400);
    // The line is 50 long, by 30, 40 and 50, and one unit wide.
    expectArea(root.add<Line>(Point{0, 0}, Point{30, 40}), 50);

    Rect& frame = root.add<Rect>(Size{40, 30});
    frame.fillColour = clear;
    frame.strokeWidth = 2;
    frame.rotation = 20;
    // The stroke lies half inside and half outside the edge: 42 * 32 - 38 * 28 = 280.
    expectArea(frame, 280);
}

TEST_F(Drawing, SlantedEdgesAreSmoothAndUprightNeighboursLeaveNoSeam) {
    addBox(root, {100, 100}, {100, 100}, white).rotation = 45;
    addBox(root, {300, 50.1f}, {40, 40}, white);
    addBox(root, {300, 90.1f}, {40, 40}, white);
    const Bitmap screen = display.screenshot();
    // The centre of this pixel is at 135.25 units, 35.25 from the box's centre both ways. The sum
    // of 70.5 falls just short of the 70.71 at which the slanted edge lies, about 0.3 pixels
    // inside it, so some 0.8 of the pixel is covered.
    EXPECT_NEAR(screen.pixel(270, 270).r, 0.8, 0.15);
    // The boxes meet at 70.1 units, inside pixel row 140. If each were blended there by its own
    // coverage, the row would reach only 0.2 + 0.8 * 0.8 = 0.84.
    for (int y = 130; y < 150; ++y)
        EXPECT_EQ(screen.pixel(600, y), white);
}

TEST_F(Drawing, GradientsAndBlendModes) {
    Rect& ground = addBox(root, {100, 100}, {100, 100}, white);
    ground.setFill(Gradient{red, blue, Gradient::Direction::Up});
    // The box ends at 150, so this point is a quarter of the way up from red to blue.
    EXPECT_THAT(host.pixel({100, 125}), Looks(Colour{0.75f, 0, 0.25f}));

    ground.setFill(Gradient{Colour::grey(0.5f), Colour::grey(0.5f)});
    Rect& over = addBox(root, {100, 100}, {10, 10}, Colour::grey(0.4f));
    // From 0.5 below and 0.4 above come 0.5 + 0.4, 0.5 * 0.4 and 1 - 0.5 * 0.6.
    for (const auto& [mode, level] :
         {std::pair{BlendMode::Add, 0.9f}, {BlendMode::Multiply, 0.2f}, {BlendMode::Screen, 0.7f}}) {
        over.blendMode = mode;
        EXPECT_THAT(host.pixel({100, 100}), Looks(Colour::grey(level)));
    }
}

TEST(LineBreaking, BreaksBetweenWordsAndElseBetweenCharacters) {
    const auto lines = [](std::string_view text) {
        // The limit counts bytes. As an é takes two in UTF-8, three of them fit in seven bytes and
        // a fourth does not, and the break must not split a character.
        return text::breakLines(text, [](const std::string& line) { return line.size() <= 7; });
    };
    EXPECT_THAT(lines("one two  three"), ElementsAre("one two", "three"));
    // The pair \r\n counts as one line end, the next \n leaves an empty line, and a word too long
    // for its line may break after its hyphen.
    EXPECT_THAT(lines("a\r\n\nwell-worn"), ElementsAre("a", "", "well-", "worn"));
    EXPECT_THAT(lines("ééééé"), ElementsAre("ééé", "éé"));
    EXPECT_THAT(lines(""), ElementsAre(""));
}

TEST_F(Drawing, TextWrapsAlignsAndFallsBackToTheSystemFont) {
    const float lineHeight = root.add<Text>(TextOptions{}).height();
    Text& text = root.add<Text>(
        TextOptions{.text = "Thé key is under the mat", .font = "lost.ttf", .width = 80, .align = TextAlign::Right});
    EXPECT_TRUE(host.hasLogged("lost.ttf"));
    EXPECT_EQ(text.size(), (Size{80, 2 * lineHeight}));

    text.setText("Mat");
    text.setPosition({0, 100});
    // The box is centred on x = 0, so only its right half shows, which is where right-aligned text
    // stands.
    const float ink = litArea();
    EXPECT_GT(ink, 20);
    text.x = 480;
    EXPECT_EQ(litArea(), 0) << "only the empty half of the box is on the screen";
}

TEST_F(Drawing, ScaledTextIsAsSharpAsTextOfThatSize) {
    const auto solidPixels = [&] {
        const Bitmap screen = display.screenshot();
        int count = 0;
        for (int y = 100; y < 300; ++y)
            for (int x = 100; x < 300; ++x)
                count += screen.pixel(x, y) == white;
        return count;
    };
    Text& text = placed(root.add<Text>(TextOptions{.text = "HIH", .fontSize = 24}), {100.13f, 100.37f});
    const int expected = solidPixels();
    ASSERT_GT(expected, 500);
    text.setFontSize(8);
    // This frame draws the text small before it is scaled, so that anything prepared for size 8
    // and merely stretched to 24 would show as fewer solid pixels.
    display.draw();
    text.setScale(3);
    EXPECT_NEAR(solidPixels(), expected, 5);
}

TEST_F(Drawing, BuiltInEffects) {
    writeHalves("halves@2x.png", {200, 200}, red, blue);
    Image& image = placed(root.add<Image>("halves.png"), {100, 100});

    image.effect = Effect{"filter.grayscale"};
    EXPECT_THAT(host.pixel({60, 100}), Looks(Colour::grey(0.3f)));
    image.effect = Effect{"filter.sepia", {{"intensity", 0.5f}}};
    EXPECT_THAT(host.pixel({60, 100}), Looks(Colour{0.7f, 0.17f, 0.14f}));
    image.effect = Effect{"filter.pixelate", {{"numPixels", 80}}};
    // The point lies 90 picture pixels from the left edge, in the block from 80 to 160. The middle
    // of that block, 120, is past the seam at 100, so a point in the red half turns blue.
    EXPECT_THAT(host.pixel({95, 100}), Looks(blue));

    image.effect = Effect{"filter.blurGaussian", {{"horizontal.blurSize", 40}, {"horizontal.sigma", 140}}};
    // At 60 the seam is 80 picture pixels away, beyond the reach of the blur. At 94 it is 12 away
    // and some blue seeps in, and on the seam both halves weigh the same.
    EXPECT_THAT(host.pixel({60, 100}), Looks(red));
    EXPECT_NEAR(host.pixel({94, 100}).b, 0.16, 0.06);
    EXPECT_NEAR(host.pixel({100, 100}).b, 0.5, 0.06);
}

TEST_F(Drawing, TheFilterOfASnapshotComesAfterThoseInsideIt) {
    Snapshot& snapshot = placed(root.add<Snapshot>(Size{100, 100}), {100, 100});
    Rect& box = addBox(snapshot.group(), {}, {50, 50}, red);
    snapshot.effect = Effect{"filter.grayscale"};
    EXPECT_THAT(host.pixel({100, 100}), Looks(Colour::grey(0.3f)));

    box.effect = Effect{"filter.sepia"};
    // The snapshot keeps its picture, so without this the new effect on the box would not show.
    snapshot.invalidate();
    // Sepia first turns red into about (0.393, 0.349, 0.272), whose grey is 0.354. In the other
    // order the result would be tinted.
    EXPECT_THAT(host.pixel({100, 100}), Looks(Colour::grey(0.354f)));
}

TEST_F(Drawing, CustomEffectsGetTheirParametersAndTheTime) {
    display.defineEffect(
        {"probe", true, {{"red", 1}, {"green", 1}}, "vec4 kernel(vec2 uv) { return vec4(parameters.xy, time, 1.0); }"});
    Rect& box = addBox(root, {100, 100}, {50, 50}, white);
    box.effect = Effect{"filter.custom.probe", {{"green", 0.25f}}};
    display.draw();
    host.wait(500);
    // Red keeps its default of 1, green is overridden, and the time reaches the kernel in seconds.
    // The kernel sees the parameters in the order of their definition.
    EXPECT_THAT(host.pixel({100, 100}), Looks(Colour{1, 0.25f, 0.5f}));

    display.defineEffect({.name = "broken", .kernel = "nonsense"});
    box.effect = Effect{"filter.custom.broken"};
    // A kernel that does not compile leaves the object drawn without the effect, and the log names
    // it.
    EXPECT_THAT(host.pixel({100, 100}), Looks(white));
    EXPECT_TRUE(host.hasLogged("filter.custom.broken"));
}

TEST_F(Drawing, ParticlesFlyAndLiveOutTheirTime) {
    Emitter& emitter = root.add<Emitter>(Value::parse(R"({"maxParticles": 30, "particleLifespan": 1, "angle": 90,
        "speed": 100, "startParticleSize": 10, "startColorGreen": 0, "finishColorGreen": 0})"));
    emitter.setPosition({100, 100});
    host.wait(500);
    EXPECT_THAT(host.pixel({100, 140}), Looks(Colour{1, 0, 1}));
    // The oldest particles have flown 50 units in half a second, so with their radius of 5 they
    // reach only 155.
    EXPECT_THAT(host.pixel({100, 170}), Looks(black));

    emitter.pause();
    host.wait(2000);
    EXPECT_THAT(host.pixel({100, 170}), Looks(black));
    emitter.stop();
    host.wait(400);
    // The pause froze the particles. After stop() no new ones appear, but the old ones fly on:
    // aged up to 0.5 s at the pause, they are now between 0.4 and 0.9 s old and spread from 140 to
    // 190.
    EXPECT_THAT(host.pixel({100, 170}), Looks(Colour{1, 0, 1}));
    host.wait(700);
    // Even the youngest is now past its lifespan of one second: 0.4 + 0.7 = 1.1.
    EXPECT_EQ(litArea(), 0);
}

TEST_F(Drawing, AnUnchangedSceneIsNotDrawnAgain) {
    Snapshot& snapshot = placed(root.add<Snapshot>(Size{200, 200}), {100, 100});
    snapshot.effect = Effect{"filter.blur"};
    Rect& box = addBox(snapshot.group(), {}, {50, 50}, red);
    Text& text = root.add<Text>(TextOptions{.text = "Still"});
    // These calls leave the scene as it was: the text ends up in front of the snapshot again, and
    // its words are the same. So draw() should return true only if something else has changed
    // since the last frame.
    const auto drawsAfterHousekeeping = [&] {
        host.step();
        snapshot.invalidate();
        snapshot.toFront();
        text.toFront();
        text.setText("Still");
        return display.draw();
    };
    EXPECT_TRUE(drawsAfterHousekeeping());
    EXPECT_FALSE(drawsAfterHousekeeping());

    box.x = 10;
    EXPECT_FALSE(display.draw()) << "a snapshot keeps its picture until it is invalidated";
    EXPECT_TRUE(drawsAfterHousekeeping());
    display.expose();
    EXPECT_TRUE(drawsAfterHousekeeping());
    EXPECT_FALSE(drawsAfterHousekeeping());
    display.setActivityIndicator(true);
    EXPECT_TRUE(drawsAfterHousekeeping());
}

TEST_F(Drawing, RedrawingOnlyWhatChangedLeavesNoTrace) {
    writeHalves("room.jpg", {48, 32}, red, blue);
    placed(root.add<Image>("room.jpg", Size{400, 320}), display.contentCentre());
    Polygon& spike = placed(root.add<Polygon>(std::vector<Point>{{0, 0}, {60, 10}, {0, 30}}), {60, 60});
    spike.strokeWidth = 8;
    spike.alpha = 0.6f;
    Text& text = placed(root.add<Text>(TextOptions{.text = "Wj"}), {200, 200});
    Rect& box = addBox(root, {70, 60}, {30, 30}, green);

    // The changes build on one another and run in this order, so the spike is destroyed last. One
    // of them moves two objects within a single frame.
    const std::function<void()> changes[] = {
        [&] { spike.rotation = 70; }, [&] { text.setPosition({20.2f, 90}); },
        [&] { box.toBack(); },        [&] { spike.x = 300, box.x = 10; },
        [&] { spike.destroy(); },
    };
    for (const auto& change : changes) {
        // This brings the screen up to date, so that the screenshot after the change needs to
        // repair only what that change touched.
        display.draw();
        change();
        const Bitmap patched = display.screenshot();
        // A frame with nothing in it wipes the screen, so the second screenshot has to draw the
        // whole scene afresh. It is the standard that the patched picture must match byte for
        // byte.
        root.isVisible = false;
        display.draw();
        root.isVisible = true;
        EXPECT_TRUE(std::ranges::equal(patched.bytes(), display.screenshot().bytes()));
    }
}

} // namespace
} // namespace platform
