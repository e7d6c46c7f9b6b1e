/*
 * Checks a stage from its definition onwards: which entries are accepted, how props are found
 * under a point, how flags, timers and events are scoped, and how fades, blur, zoom and masks look
 * on the screen. Tests start a game and enter a stage, either one of the fixture's or, through
 * enterStage(), one written for the test. Where hooks matter, hooks.take() both reads and empties
 * the list, so an earlier take marks where listening starts.
 */
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "platform/base/EventBus.hpp"
#include "tests/mivra/TheatreFixture.hpp"

namespace test {
namespace {

using namespace mivra;
using namespace testing;
using platform::Value;

class StageTest : public TheatreFixture {
protected:
    Stage& enterStage(const std::string& definition, GameOptions options = {}) {
        // Replaces any room definition that the options already hold.
        options.files["game/stages/room/stage.cfg"] = definition;
        return start(std::move(options)).enter("room");
    }
};

TEST_F(StageTest, FaultyEntriesAreSkippedAndLogged) {
    // Holds an unknown script, an unknown draw mode, a missing config and an unknown kind of
    // visual. Each costs just itself, so the crate is the one prop left.
    const Stage& stage = enterStage(
        R"({"scripts": [{"name": "lost"}], "physics": {"drawMode": "outlines"},
            "props": [{"config": "crate", "id": "mine"}, {"config": "absent"}, {"id": "odd", "visual": {"type": "hologram"}}]})",
        {.files = {{"game/stages/room/crate.prop",
                    R"({"id": "crate", "weight": 3, "visual": {"type": "shape", "radius": 5}})"},
                   {"game/stages/broken/stage.cfg", "{]"}}});
    ASSERT_EQ(stage.countProps(), 1);
    // The entry is laid over its config: its id wins over crate, and the weight comes through from
    // the config.
    EXPECT_EQ(game->prop("mine")["weight"], Value(3));
    for (const char* name : {"lost", "absent", "odd", "outlines"})
        EXPECT_THAT(game->warnings(), Contains(AllOf(HasSubstr("room/stage.cfg"), HasSubstr(name))));

    EXPECT_FALSE(game->enter("broken").hasVisual());
    game->click(fromCentre({}));
    EXPECT_THAT(game->warnings(), Contains(HasSubstr("broken/stage.cfg")));
    EXPECT_EQ(game->enter("red").getName(), "red");
}

TEST_F(StageTest, AGlobalScriptIsSharedByTheStagesThatListScripts) {
    start({.files = {{"game/config/theatre.cfg", R"({"globalScripts": {"probe": {"level": 3}}})"}}});
    StageScript* shared = game->enter("red").getScript("probe");
    ASSERT_TRUE(shared);
    EXPECT_EQ(shared->params["level"], Value(3));
    EXPECT_FALSE(game->enter("green-attic").getScript("probe"));
    EXPECT_EQ(game->enter("blue").getScript("probe"), shared);

    // Opening a window may point the shared script at the window's stage; once it is closed, the
    // script has to belong to the current stage again.
    theatre().closeWindow(theatre().openWindow("note"));
    game->step(2);
    EXPECT_EQ(shared->stage.get(), &game->stage());
}

TEST_F(StageTest, TheHighestPropWinsAHitAndAmongEqualsTheFirst) {
    Stage& stage = enterStage(R"({"props": [
        {"id": "first", "side": "left", "visual": {"type": "shape", "radius": 20, "z": 5}},
        {"id": "second", "side": false, "visual": {"type": "shape", "radius": 20, "z": 5}},
        {"id": "low", "side": "right", "visual": {"type": "shape", "radius": 20, "z": 3}},
        {"id": "scenery", "isScenery": true, "visual": {"type": "shape", "radius": 20, "z": 9}}]})");
    // Exactly at the radius of 20 still counts as a hit, and 20.1 does not.
    const Point rim = fromCentre({0, 20});
    EXPECT_EQ(stage.getPropAtPosition(rim)->getID(), "first");
    EXPECT_EQ(stage.getPropAtPosition(rim, true)->getID(), "scenery");
    EXPECT_FALSE(stage.getPropAtPosition(fromCentre({0, 20.1f})));
    // The side of second is false, which counts as not having the property, so 2 are found and not
    // 3.
    EXPECT_EQ(stage.getPropsWithProperty("side").size(), 2);

    stage.hidePropsWithProperty("side", "left");
    stage.disableProp("second");
    EXPECT_EQ(stage.getPropAtPosition(rim)->getID(), "low");
    EXPECT_EQ(stage.getPropAtPosition(rim, false, true)->getID(), "first");
}

TEST_F(StageTest, FlagsAreScopedByNameOrID) {
    Stage& stage = start().enter("red");
    stage.setFlag("open", true);
    stage.setFlag("dial", 0, "stage1-house");
    EXPECT_TRUE(flags().is("game-stages-red-open", true));
    EXPECT_TRUE(stage.isFlag("open", true, "red"));
    EXPECT_EQ(stage.getFlag("dial", "game-stages-stage1-house"), Value(0));
    EXPECT_FALSE(stage.getFlag("open", {}, 2));
}

TEST_F(StageTest, AReloadedStageStillHearsEvents) {
    Stage& stage = start().enter("red");
    stage.hideProps();
    stage.reload();
    EXPECT_TRUE(game->prop("box").isVisible());
    // Discards what the reload itself called, so that exactly one select, and not two from a
    // double subscription, is left to hear.
    hooks.take();
    game->engine().events.dispatch(Event{Event::Type::Inventory, Event::Phase::Selected});
    EXPECT_THAT(hooks.take(), ElementsAre("red:select"));
}

TEST_F(StageTest, ItsTimersEndWithItButNotThoseOfItsSuccessor) {
    std::vector<std::string> fired;
    Stage& red = start().enter("red");
    red.performWithDelay(100, [&] { fired.emplace_back("anonymous"); });
    red.performWithDelay(
        100, [&] { fired.emplace_back("red"); }, 1, "tick");
    theatre().changeStage("blue");
    // Has the same name as a timer of red, so ending red's timers by name alone would stop this
    // one too.
    game->stage().performWithDelay(
        100, [&] { fired.emplace_back("blue"); }, 1, "tick");
    game->wait(300);
    EXPECT_THAT(fired, ElementsAre("blue"));
}

TEST_F(StageTest, AFadeMayStartTheNextFromItsCallback) {
    Stage& stage = start().enter("blue");
    int ends = 0;
    stage.fadeIn(100, [&] { ends += 100; });
    stage.fadeOut(100,
                  [&] {
                      EXPECT_EQ(colourAt(fromCentre({0, -60})), "green");
                      stage.fadeIn(100, [&] { ++ends; });
                  },
                  {0, 1, 0});
    game->wait(400);
    // The callback of the first fade would add 100. A total of 1 means that the second fade
    // dropped it and that the nested one ended once.
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(colourAt(fromCentre({0, -60})), "blue");
}

TEST_F(StageTest, BlurAndColourModesWorkWithAndWithoutSnapshots) {
    for (const bool usesSnapshots : {false, true}) {
        SCOPED_TRACE(usesSnapshots);
        Stage& stage =
            start({.windowSize = {640, 360}, .settings = {{"graphicsUseSnapshots", usesSnapshots}}}).enter("red");
        // Just beside the box, where the stage is plain red; blurring brings some of the box's
        // green over.
        const Point besideBox = at("box") + Point{22, 0};
        stage.blur();
        EXPECT_GT(game->pixel(besideBox).g, 0.1);
        stage.unblur();
        EXPECT_EQ(colourAt(besideBox), "red");

        game->Brondel().Settings.set("graphicsGrayscaleModeEnabled", true);
        core().refreshModeFilter();
        const Colour grey = game->pixel(besideBox);
        EXPECT_NEAR(grey.r, grey.g, 0.01);
        EXPECT_GT(grey.r, 0.1);

        game->click(at("door"));
        EXPECT_EQ(game->stageName(), "blue");
    }
}

TEST_F(StageTest, TheMagnifierEnlargesWhatIsUnderIt) {
    Stage& stage = start().enter("red");
    const Point besideBox = at("box") + Point{0, -45};
    stage.zoomArea(at("box"));
    EXPECT_GT(game->pixel(besideBox).g, 0.9);
    stage.clearZoom();
    EXPECT_EQ(colourAt(besideBox), "red");
}

TEST_F(StageTest, AMaskIsFoundInTheStagesFolderOrBesideItsPicture) {
    Stage& stage = start().enter("red");
    platform::Files& files = game->engine().files;
    files.write("game/stages/red/ring-mask@2x.png", *files.read("game/images/zoomMask@2x.png"));
    platform::DisplayObject& wall = game->prop("wall").visual();
    // The map names the mask itself, relative to the stage's folder; the string names a picture,
    // ring.png, whose mask is looked for beside it as ring-mask.
    for (const Value& mask : {Value(Value::Map{{"path", "ring-mask.png"}}), Value("game/stages/red/ring.png")}) {
        // Removed each time, so the second way of naming the mask cannot pass on the result of the
        // first.
        wall.mask.reset();
        core().applyMask(wall, mask, &stage);
        EXPECT_EQ(colourAt(fromCentre({})), "red") << mask;
        EXPECT_EQ(colourAt(fromCentre({0, -60})), "other") << mask;
    }
}

} // namespace
} // namespace test
