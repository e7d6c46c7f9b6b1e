/*
 * Runs a whole game on a small gallery stage for each case and checks how props, hotspots,
 * outlines, prop scripts and the player marker behave in it. A test builds a Gallery, adds or
 * fetches props, drives them with clicks, waits and announced events, and then reads back state,
 * positions or pixels. Stages and script modules made for a test come in through the options built
 * by witnessed() and withMarker(). Witness hands its hooks to a function from the test, which
 * records their order or acts in the middle of one.
 */
#include "mivra/input/Input.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/transition/Transition.hpp"
#include "mivra/messages/Messages.hpp"
#include "mivra/props/Hotspot.hpp"
#include "mivra/props/Outline.hpp"
#include "mivra/props/PropEX.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/physics/Physics.hpp"
#include "tests/mivra/props/Gallery.hpp"

namespace mivra {
namespace {

using test::Gallery;
using testing::ElementsAre;

TEST(Prop, TopLevelKeysWinOverTheVisualsAndTheRestAreFree) {
    Gallery game("hotspots");
    Prop& prop = game.add(R"({"id": "p", "x": 12.36, "isVisible": false, "side": "left", "verb": "open",
        "visual": {"type": "shape", "radius": 5, "x": 99, "alpha": 0, "fillColor": "ff0000", "fillColour": [0, 1, 0]}})");

    EXPECT_EQ(prop.getPosition(), game.at({12.36f, 0}));
    EXPECT_FALSE(prop.isVisible());
    EXPECT_EQ(prop.visual().alpha, 0);
    EXPECT_EQ(prop.visual().asShape()->fillColour, (Colour{1, 0, 0}));
    EXPECT_EQ(prop["side"], "left");
    EXPECT_FALSE(prop["x"] || prop["verb"]);
    // The export puts the position into the visual and rounds it to one decimal, 12.36 becoming
    // 12.4.
    EXPECT_EQ(Value::parse(prop.exportDefinition())["visual"]["x"], 12.4);
}

TEST(Prop, WithoutAVisualIsHarmless) {
    Gallery game("hotspots");
    for (const char* visual : {R"({"type": "shape"})", R"({"type": "texture", "path": "missing.png"})",
                               R"({"type": "emitter", "name": "missing"})"}) {
        Prop& prop = game.add(R"({"id": "ghost", "x": 5, "visual": )" + std::string(visual) + "}");
        prop.show();
        game.click(game.at({}));
        EXPECT_FALSE(prop.isVisible() || prop.getHotspot()) << visual;
        // visual() gives a reference and has no null to return, so it throws; getVisual() is the
        // one to ask when a prop may have nothing to draw.
        EXPECT_THROW(prop.visual(), std::logic_error);
    }
    EXPECT_TRUE(game.hasLogged("hotspots/missing.png"));
}

TEST(Prop, IsPinnedToTheScreenAndFallsWhereThereIsPhysics) {
    Gallery game("hotspots");
    game->physics.start();
    Prop& pinned = game.add(
        R"({"visual": {"type": "shape", "radius": 10, "screenEdges": {"left": 5, "right": 1, "bottom": 2, "top": 1}}})");
    Prop& ball =
        game.add(R"({"visual": {"type": "shape", "radius": 10}, "physical": {"type": "dynamic", "radius": 10}})");
    game.wait(500);
    // Left edge 5 plus radius 10 gives 15, and height 320 minus 2 minus 10 gives 308. Left
    // therefore beats right, and bottom beats top, when both are given.
    EXPECT_NEAR(pinned.getX(), 15, 0.5);
    EXPECT_NEAR(pinned.getY(), 308, 0.5);
    EXPECT_GT(ball.getY(), 190);
    EXPECT_TRUE(ball.positionInBounds(ball.getPosition()));
}

// Compares two answers for a grid of 32 by 60 points: whether some hotspot contains the point, and
// whether the screenshot is bright in red there. The three windows differ in shape as well as
// size, so an error in mapping content to pixels shows up too.
TEST(Hotspot, FollowsWhatIsDrawnInEveryWindow) {
    for (const platform::PixelSize window : {platform::PixelSize{480, 320}, {1280, 720}, {1600, 1200}}) {
        Gallery game("hotspots", {.windowSize = window});
        game.prop("triangle").visual().setScale(1.25f);
        game.prop("outlined").visual().rotation = 90;
        const platform::Bitmap picture = game->display.screenshot();
        const auto isDrawn = [&](Point point) {
            const Point pixel = game->display.contentToPixel(point);
            return picture.pixel(int(pixel.x), int(pixel.y)).r > 0.6f;
        };

        int hits = 0;
        for (int y = -110; y < 110; y += 7)
            for (int x = -210; x < 210; x += 7) {
                const Point point = game.at({float(x), float(y)});
                const bool isHit = std::ranges::any_of(game.stage().getProps(), [&](const Prop* prop) {
                    return !prop->isScenery() && prop->getHotspot()->contains(point);
                });
                // Samples about 2.2 units to either side along two directions at right angles.
                // Where the two sides of either pair differ, an edge runs close by and rounding or
                // smoothing may tip the result, so the point is excused.
                const bool isNearEdge = isDrawn(point + Point{2, 1}) != isDrawn(point - Point{2, 1}) ||
                                        isDrawn(point + Point{-1, 2}) != isDrawn(point - Point{-1, 2});
                ASSERT_TRUE(isNearEdge || isHit == isDrawn(point)) << x << ", " << y << " at " << window.width;
                hits += isHit;
            }
        // A blank picture with no hits would agree at every point; the count rules that out.
        EXPECT_GT(hits, 200);
    }
}

TEST(Hotspot, OfATurnedRectangleIsItsBoxForScripts) {
    Gallery game("hotspots");
    const Prop& turned = game.prop("turned");
    // Lies inside the upright box around the turned shape but outside the shape itself, which is
    // why positionInBounds and contains part ways here.
    const Point corner = turned.getPosition() + Point{30, -30};
    EXPECT_TRUE(turned.positionInBounds(corner));
    EXPECT_FALSE(turned.getHotspot()->contains(corner));
    EXPECT_TRUE(turned.getHotspot()->picks(turned.getPosition() + Point{27, 27}));
}

TEST(Outline, PrefersItsCompanionAndFollowsItsObject) {
    const std::string picture = "game/stages/gallery/kinds/card.png";
    Gallery game("hotspots");
    auto& image = game->display.add<platform::Image>(picture, Size{100, 100});
    image.setPosition({200, 100});
    // At this time the companion has not been written, so the picture itself has to serve. The
    // point is 30 right of and 20 above the image's position.
    EXPECT_TRUE(Outline(game.context(), image, picture).pointInBounds({230, 80}));
    EXPECT_FALSE(Outline(game.context(), image, "missing.png").created());

    game->files.write("game/stages/gallery/kinds/card-outline@2x.png",
                      *game->files.read("game/stages/gallery/hotspots/ell@2x.png"));
    // Makes the display drop what it remembers under that name, so that the next outline reads the
    // file just written.
    game->display.forgetImage("game/stages/gallery/kinds/card-outline.png");
    const Outline outline(game.context(), image, picture);
    // Scaled after the outline was made, so the outline has to look at its object when it is
    // asked. At scale 2 the point (270, 170) is 35 right and 35 down in the picture's own units.
    image.setScale(2);
    EXPECT_NEAR(*outline.getWidth(), 60, 1.5);
    EXPECT_TRUE(outline.pointInBounds({270, 170}));
    EXPECT_FALSE(outline.pointInBounds({230, 80}));
}

TEST(Prop, ReleaseDoesTheFirstThingThatItCan) {
    Gallery game("hotspots");
    Inventory& inventory = *game.mivra().inventory;
    game.click(game.prop("rectangle").getPosition());
    EXPECT_EQ(game.mivra().messages->getCurrentText(), "A rectangle.");

    const char* keys =
        R"({"inventoryID": ["stage0Key", "stage1Key"], "description": "|No.|", "x": 220, "visual": {"type": "shape", "radius": 9}})";
    Prop& offer = game.add(keys);
    game.click(offer.getPosition());
    EXPECT_TRUE(inventory.isItemCurrentlyHeld("stage0Key") && inventory.isItemCurrentlyHeld("stage1Key"));
    EXPECT_TRUE(offer.isDisabled() && !offer.isVisible());
    EXPECT_FALSE(game.add(keys).isVisible());

    game.click(
        game.add(
                R"({"stage": "gallery-kinds", "inventoryID": "stage2Key", "x": -220, "visual": {"type": "shape", "radius": 9}})")
            .getPosition());
    game.waitForStage();
    EXPECT_EQ(game.stageName(), "gallery-kinds");
    EXPECT_FALSE(inventory.hasItemBeenPickedUp("stage2Key"));
}

TEST(Prop, IsOnePointOfInterestWhileItIsShown) {
    Gallery game("hotspots");
    Prop& prop = game.prop("circle");
    // Counts matches instead of searching for one, so that a prop registered twice would give 2.
    const auto count = [&] {
        return std::ranges::count(game.mivra().input->getPointsOfInterest(game.stage().getPOISection()),
                                  prop.getVisual());
    };
    prop.show();
    EXPECT_EQ(count(), 1);
    prop.hide();
    EXPECT_EQ(count(), 0);
    prop.show();
    prop.markAsScenery(true);
    EXPECT_EQ(count(), 0);
}

TEST(Prop, ShyOnesComeBackUnlessTheyWereHidden) {
    Gallery game("kinds");
    game.announce(Event::Type::Frontend, Event::Phase::Opened);
    EXPECT_FALSE(game.prop("emitter").isVisible() || game.prop("states").isVisible());
    game.announce(Event::Type::Frontend, Event::Phase::Closed);
    EXPECT_TRUE(game.prop("emitter").isVisible() && game.prop("states").isVisible());

    Prop& shy = game.prop("texture");
    for (const bool wasVisible : {true, false}) {
        shy.setVisible(wasVisible);
        game.announce(Event::Type::Camera, Event::Phase::PrePhoto);
        EXPECT_FALSE(shy.isVisible());
        game.announce(Event::Type::Camera, Event::Phase::PostPhoto);
        EXPECT_EQ(shy.isVisible(), wasVisible);
    }
}

/// Tells each of its hooks to a function.
class Witness final : public PropScript {
public:
    using Ear = std::function<void(const std::string& hook, Witness&)>;

    Witness(const Context& context, Ear ear) : PropScript(context), _ear(std::move(ear)) {}

    // The hook is passed on within the engine's own call, so an ear that changes or reloads the
    // stage does so in the middle of it. Positions, pointer events and frame times are dropped.
    void onBuild() override { _ear("build", *this); }
    void onPostBuild() override { _ear("postBuild", *this); }
    void onUpdate(float) override { _ear("update", *this); }
    void onHighlight(Point) override { _ear("highlight", *this); }
    void onUnhighlight() override { _ear("unhighlight", *this); }
    void onPress(Point) override { _ear("press", *this); }
    void onTouch(Point, const PointerEvent&) override { _ear("touch", *this); }
    void onRelease(Point) override { _ear("release", *this); }
    void onCreateVisual() override { _ear("createVisual", *this); }
    void onVisualDestroy() override { _ear("visualDestroy", *this); }
    void onDestroy() override { _ear("destroy", *this); }

private:
    Ear _ear;
};

test::GameOptions witnessed(Witness::Ear ear) {
    return {.files = {{"game/stages/gallery/witness/stage.cfg", R"({"props": [{"id": "p", "description": "|Hello.|",
                "scripts": [{"name": "witness"}], "visual": {"type": "shape", "radius": 20, "x": 100}}]})"}},
            .scripts = [ear = std::move(ear)](ScriptRegistry& scripts) {
                scripts.addModule<Witness>("mivra.assets.scripts.witness", ear);
            }};
}

TEST(PropScript, HearsThePropsLifeInOrder) {
    // Declared before the game so that it outlives it: hooks that come while the game is taken
    // down still have a list to go to.
    std::vector<std::string> hooks;
    Gallery game("witness", witnessed([&](const std::string& hook, Witness&) {
                     // Leaves out update, which depends on the number of frames, and both
                     // highlight and unhighlight, which share the ending. Repeats in a row count
                     // once.
                     if (hook != "update" && !hook.ends_with("highlight") && (hooks.empty() || hooks.back() != hook))
                         hooks.push_back(hook);
                 }));
    game.click(game.at({100, 0}));
    game.prop("p").createVisual();
    game.stage().removeProp(game.prop("p"), true);
    EXPECT_THAT(hooks, ElementsAre("build", "postBuild", "press", "touch", "release", "visualDestroy", "createVisual",
                                   "visualDestroy", "destroy"));
}

TEST(PropScript, IsSharedWithinAStageOnly) {
    Gallery game("witness", witnessed([](const std::string&, Witness&) {}));
    Prop& first = game.prop("p");
    Prop& second = game.stage().createProp(first.getParams());
    EXPECT_EQ(first.getScript("witness"), second.getScript("witness"));
    EXPECT_EQ(first.getScript("witness")->prop.get(), &second);

    game.mivra().theatre->changeStage("gallery-witness");
    // The reference belongs to a prop of the stage that was left, so it is read before the game
    // takes another step.
    EXPECT_NE(game.prop("p").getScript("witness"), first.getScript("witness"));
}

TEST(PropScript, MayEndItsStageFromAnyHook) {
    std::string fatalHook;
    bool reloads = false;
    Gallery game("witness", witnessed([&](const std::string& hook, Witness& witness) {
                     if (hook != fatalHook)
                         return;
                     // Cleared before acting, because a reload builds the stage again and brings
                     // the same hooks back here; a name left standing would start a reload within
                     // a reload. An empty name also shows later that the hook was reached.
                     fatalHook.clear();
                     if (reloads)
                         witness.stage->reload();
                     else
                         witness.stage->mivra.theatre->changeStage("gallery-witness");
                 }));

    for (const bool byReloading : {true, false})
        for (const char* hook : {"build", "postBuild", "update", "highlight", "unhighlight", "press", "touch",
                                 "release", "createVisual", "visualDestroy", "destroy"}) {
            SCOPED_TRACE(hook);
            reloads = byReloading;
            // Armed while the stage is already standing, so build, postBuild and destroy wait for
            // the reload further down. The click gives press, touch and release, moving away gives
            // unhighlight, and createVisual gives the two visual hooks.
            fatalHook = hook;
            game.click(game.at({100, 0}));
            game.moveMouse(game.at({}));
            game.waitForStage();
            game.prop("p").createVisual();
            game.waitForStage();
            game.stage().reload();
            game.waitForStage();
            game.step(2);
            EXPECT_EQ(fatalHook, "");
            EXPECT_EQ(game.stage().countProps(), 1);
            EXPECT_EQ(game.stage().getVisual().numChildren(), 1u);
        }
}

TEST(PropEX, DiffersFromThePropWhereItShould) {
    Gallery game("hotspots");
    Stage& window = game.mivra().theatre->openWindow("gallery-kinds", {.xScale = 2, .yScale = 2});
    const Value box = Value::parse(
        R"({"blocksInput": true, "visual": {"type": "shape", "width": 25, "height": 9, "x": 10, "xScale": 2}})");
    const Prop& plain = PropEX::create(window, box);
    const Prop& usual = window.createProp(box);
    // In a window scaled by 2, PropEX scales the position, 10 to 20, while the usual prop keeps
    // 10. With the width it is the other way round: 25 doubled once is 50, and doubled by both the
    // prop and the window it is 100.
    EXPECT_EQ(plain.getPosition(), game.at({20, 0}));
    EXPECT_EQ(usual.getPosition(), game.at({10, 0}));
    EXPECT_EQ(plain.getHotspot()->size().width, 50);
    EXPECT_EQ(usual.getHotspot()->size().width, 100);
    EXPECT_TRUE(plain.blocksInput());
    EXPECT_FALSE(PropEX::create(window, Value::parse(R"({"visual": {"type": "sprite"}})")).getVisual());

    PropEX& states = PropEX::create(window, Value::parse(R"({"visual": {"type": "states", "states": {
        "off": {"type": "shape", "radius": 9, "fillColour": [0, 1, 0]},
        "on": {"type": "animation", "path": "count/1.png", "count": 3, "width": 9, "height": 9}}}})"));
    std::vector<AnimationEvent::Phase> heard;
    // Frames are set by hand while the prop is hidden, and going to the last of three and then
    // past it must report one end, not two.
    states.animation()->setListener([&](const AnimationEvent& event) { heard.push_back(event.phase); });
    states.hide();
    states.animation()->setFrame(3);
    states.animation()->setFrame(4);
    states.show();
    states.setState("on");
    EXPECT_EQ(game.channelsOf(states), "b");
    EXPECT_THAT(heard, ElementsAre(AnimationEvent::Phase::Ended));
    states.setState("off");
    EXPECT_EQ(game.channelsOf(states), "g");
}

// The data gives the marker's place by the stage the player came from or by the prop used: (-50,
// 20) after the hotspots stage, (80, 0) at the door, which itself stands at 150.
test::GameOptions withMarker(Value::Map settings) {
    settings["playerMarkerEnabled"] = true;
    return {.files = {{"game/stages/gallery/marked/stage.cfg", R"({
        "data": {"playerMarker": {"default": {}, "game-stages-gallery-hotspots": {"x": -50, "y": 20}, "door": {"x": 80}}},
        "props": [{"id": "door", "x": 150, "visual": {"type": "shape", "radius": 20}},
                  {"id": "me", "scripts": [{"name": "playerMarker"}], "visual": {"type": "shape", "width": 20, "height": 40}}]})"}},
            .settings = std::move(settings)};
}

TEST(PlayerMarker, InSubtleModeIsOnlyARingThatStaysOnTheGround) {
    Gallery game("hotspots", withMarker({{"playerMarkerSubtleMode", true}, {"playerMarkerShadowEnabled", true}}));
    // Gives the marker time to settle, then collects the place of each visible child other than
    // the door. One entry means that just the ring is shown, without the figure or the enabled
    // shadow.
    const auto shownOfMarker = [&] {
        game.wait(300);
        std::vector<Point> places;
        for (const platform::DisplayObject* object : game.stage().getVisual().children())
            if (object->isVisible && object != game.prop("door").getVisual())
                places.push_back(object->position());
        return places;
    };
    game.enter("gallery-marked");
    EXPECT_EQ(shownOfMarker(), std::vector{game.at({-50, 20})});
    EXPECT_FALSE(game.prop("me").isVisible());
    game.click(game.at({150, 0}));
    EXPECT_EQ(shownOfMarker(), std::vector{game.at({80, 0})});
}

TEST(PlayerMarker, WhoseVisualComesLaterMakesItsRingThen) {
    test::GameOptions options = withMarker({{"playerMarkerSubtleMode", true}});
    std::string& stage = options.files.at("game/stages/gallery/marked/stage.cfg");
    // Cuts the text from the marker's shape to its end, so the replacement has to supply the
    // closing brackets again. The door's shape is followed by a radius and does not match.
    stage.replace(stage.find(R"("shape", "width")"), std::string::npos, R"("texture", "path": "later.png"}}]})");
    Gallery game("hotspots", std::move(options));
    game.enter("gallery-marked");
    game.wait(300);
    Prop& marker = game.prop("me");
    marker.createVisual(Value::parse(R"({"type": "shape", "width": 20, "height": 40})"));
    game.click(game.at({150, 0}));
    game.wait(300);
    std::vector<Point> shown;
    for (const platform::DisplayObject* object : game.stage().getVisual().children())
        if (object->isVisible && object != game.prop("door").getVisual())
            shown.push_back(object->position());
    EXPECT_EQ(shown, std::vector{game.at({80, 0})});
}

TEST(PlayerMarker, StandsWhereThePlayerCameFromAndMovesToWhatIsUsed) {
    Gallery game("hotspots", withMarker({}));
    game.enter("gallery-marked");
    Prop& marker = game.prop("me");
    ASSERT_TRUE(game.waitUntil([&] { return marker.isVisible(); }, 200));
    EXPECT_EQ(marker.getPosition(), game.at({-50, 20}));
    // The marker starts at 20 below the middle, so passing 11 shows that it has risen by more than
    // 9.
    EXPECT_TRUE(game.waitUntil([&] { return marker.getY() < game.at({0, 11}).y; }, 1000));
    EXPECT_TRUE(game.Brondel().Transition.get("me-bounce-" + marker.getUUID()));

    game.announce(Event::Type::Camera, Event::Phase::PrePhoto);
    EXPECT_FALSE(marker.isVisible());
    game.announce(Event::Type::Camera, Event::Phase::PostPhoto);
    EXPECT_TRUE(marker.isVisible());

    game.click(game.at({150, 0}));
    EXPECT_EQ(marker.getX(), game.at({80, 0}).x);
    EXPECT_EQ(marker.getFlag("currentPositionName"), "door");
    game.enter("gallery-hotspots");
    // Nothing is checked afterwards; the time lets any transition that outlived the marker act
    // while its stage is gone.
    game.wait(2000);
}

} // namespace
} // namespace mivra
