/*
 * Drives changes between stages and checks the hooks that they call, in order, along with the
 * cases where play could come to a halt: missing or unfit saved stages, scripts that throw, hooks
 * that end their own stage, and props that vanish under the pointer. A test typically enters a
 * stage, empties the hook list with hooks.take(), acts through the theatre, the menu or simulated
 * input, and compares what was heard. A change may span several frames, so step(), wait() and
 * waitForStage() decide which part of it has happened by the time of a check.
 */
#include "mivra/input/Input.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/terminal/Terminal.hpp"
#include "tests/mivra/TheatreFixture.hpp"

namespace test {
namespace {

using namespace mivra;
using namespace testing;
using platform::Value;

using TheatreTest = TheatreFixture;

TEST_F(TheatreTest, AChangeCallsTheHooksInOrderAndRefusesASecondChange) {
    start().enter("red");
    // Set so that the empty name expected at the end shows a reset by the change and not a value
    // that was empty all along.
    theatre().setPreviousStageName("loft");
    hooks.take();

    EXPECT_EQ(theatre().changeStage("blue"), "blue");
    EXPECT_EQ(theatre().changeStage("loft"), std::nullopt);
    // Blue is built while red still stands; red is destroyed in the next step, and blue hears
    // arrive and postBuild when the passage has ended.
    EXPECT_THAT(hooks.take(), ElementsAre("red:leave", "blue:build", "blue:load", "blue:preChange"));
    game->step();
    EXPECT_THAT(hooks.take(), ElementsAre("red:destroy"));
    game->waitForStage();
    EXPECT_THAT(hooks.take(), ElementsAre("blue:arrive", "blue:postBuild"));
    EXPECT_EQ(theatre().getLastVisitedStageID(), "game-stages-red");
    EXPECT_EQ(theatre().getPreviousStageName(), "");
    EXPECT_TRUE(theatre().hasStageBeenVisited("blue"));
    EXPECT_FALSE(theatre().hasStageBeenVisited("blue", 2));
}

TEST_F(TheatreTest, WithoutTransitionsOrForACutAChangeEndsWithinTheCall) {
    for (const bool isCut : {false, true}) {
        SCOPED_TRACE(isCut ? "a cut" : "transitions off");
        // One cause at a time: the cut is made with transitions on and a time of 0, the other
        // round with transitions off and no time given.
        start({.settings = {{"stageTransitionsEnabled", isCut}}}).enter("red");
        theatre().changeStage("blue", {.time = isCut ? std::optional(0.0) : std::nullopt});
        EXPECT_FALSE(theatre().isChangingStage());
        EXPECT_THAT(hooks.heard, Contains("blue:postBuild"));
        EXPECT_EQ(colourAt(fromCentre({0, -60})), "blue");
    }
}

TEST_F(TheatreTest, EachTransitionShowsBothStagesHalfWay) {
    start({.windowSize = {640, 360}});
    // Each effect is paired with a point on the side where the new stage comes in. At 200 of 400
    // the point shows blue and its mirror image still the old green; y grows downwards, so -100 is
    // above the middle.
    const std::vector<std::pair<const char*, Point>> entries{
        {"fromRight", {180, 0}}, {"fromLeft", {-180, 0}},   {"fromTop", {0, -100}},   {"fromBottom", {0, 100}},
        {"slideLeft", {180, 0}}, {"slideRight", {-180, 0}}, {"slideDown", {0, -100}}, {"slideUp", {0, 100}}};
    for (const auto& [effect, entry] : entries) {
        SCOPED_TRACE(effect);
        game->enter("loft");
        theatre().changeStage("blue", {.time = 400, .effect = effect});
        game->wait(200);
        EXPECT_EQ(colourAt(fromCentre(entry)), "blue");
        EXPECT_EQ(colourAt(fromCentre(-entry)), "green");
        game->waitForStage();
        EXPECT_EQ(colourAt(fromCentre(-entry)), "blue");
    }
    // Without an effect the stages blend, so half way green and blue are each near 0.5.
    theatre().changeStage("loft", {.time = 400});
    game->wait(200);
    const Colour blend = game->pixel(fromCentre({0, -60}));
    EXPECT_NEAR(blend.g, 0.5, 0.1);
    EXPECT_NEAR(blend.b, 0.5, 0.1);
}

TEST_F(TheatreTest, NamesPathsAndIDs) {
    const Stage& stage = start().enter("green/attic");
    EXPECT_EQ(stage.getName(), "loft");
    EXPECT_EQ(stage.getID(), "game-stages-green-attic");
    EXPECT_EQ(theatre().getStagePath("a-b-c"), "a/b/c");
    EXPECT_EQ(theatre().getStageName("a/b"), "a-b");
}

TEST_F(TheatreTest, AMissingStageLeavesThePlayerWhereTheyAre) {
    start().enter("red");
    EXPECT_EQ(theatre().changeStage("nowhere"), std::nullopt);
    EXPECT_FALSE(theatre().isChangingStage());
    EXPECT_EQ(game->stageName(), "red");
    EXPECT_THAT(game->warnings(), Contains(HasSubstr("nowhere")));
    game->Brondel().Terminal.submit("loadStage nowhere");
    EXPECT_THAT(game->Brondel().Terminal.history(), Contains("Stage not found: nowhere"));
}

TEST_F(TheatreTest, ASavedStageThatIsNoStageStartsTheGameFromTheBeginning) {
    start({.files = {{"game/outside/stage.cfg", "{}"}}});
    // The first points at a real definition, game/outside, that lies outside the folder of stages;
    // the second names no stage and the third is not even text.
    for (const Value& saved : {Value("../outside"), Value("gone"), Value(7)}) {
        flags().set("theatre-currentStage", saved);
        core().frontend->toggle();
        EXPECT_EQ(game->stageName(), "red") << saved;
        core().frontend->toggle(true);
    }
}

TEST_F(TheatreTest, AFinishedGameStartsAfresh) {
    start();
    flags().set("progress", 100);
    flags().set("theatre-currentStage", "credits");
    core().frontend->toggle();
    EXPECT_EQ(game->stageName(), "red");
    EXPECT_FALSE(flags().get("progress"));
}

TEST_F(TheatreTest, TheMenuMayOpenDuringATransition) {
    start().enter("red");
    theatre().changeStage("blue", {.time = 500});
    game->step(2);
    game->pressKey("escape");
    ASSERT_TRUE(core().frontend->isOpen());
    EXPECT_FALSE(theatre().isChangingStage());

    hooks.take();
    core().frontend->toggle();
    game->wait(1000);
    // Closing the menu builds blue, the goal of the interrupted change, and not red. It does so
    // without leave or preChange, since this is no passage between two stages.
    EXPECT_THAT(hooks.take(), ElementsAre("blue:build", "blue:load", "blue:arrive", "blue:postBuild"));
}

TEST_F(TheatreTest, AScriptThatThrowsDoesNotJamTheTheatre) {
    start().enter("red");
    game->expectErrors();
    // Throws from each hook on blue. The later change to red would be refused if the theatre still
    // took the failed one to be running.
    hooks.action = [](StageScript& script, const std::string&) {
        if (script.stage->getName() == "blue")
            throw std::runtime_error("broken");
    };
    game->enter("blue");
    EXPECT_EQ(game->enter("red").getName(), "red");
}

TEST_F(TheatreTest, AnyHookMayChangeReloadOrEndItsStage) {
    // The three ways are tried in each of 21 hooks, 63 rounds in all, within one game, so harm
    // done in one round can also show up in later ones.
    const std::vector<std::function<void(StageScript&)>> actions{
        [&](StageScript&) { theatre().changeStage("loft"); }, [&](StageScript& script) { script.stage->reload(); },
        [&](StageScript&) { theatre().destroyCurrentStage(); }};
    start({.settings = {{"stageTransitionTime", 20}, {"autosaveEnabled", false}}});
    for (const char* hook :
         {"build",     "load",        "preChange", "arrive",      "postBuild", "update",     "refresh",
          "toFront",   "canReset",    "highlight", "unhighlight", "button",    "stageTouch", "propTouch",
          "press box", "release box", "use blank", "pickup",      "back",      "leave",      "destroy"}) {
        for (const auto& action : actions) {
            SCOPED_TRACE(hook);
            game->enter("blue");
            bool hasActed = false;
            hooks.action = [&](StageScript& script, const std::string& name) {
                // The order matters: exchange comes last, so the flag is set by the hook sought on
                // red and by no other. It is set before the action runs, so hooks that the action
                // causes do not act again.
                if (name != hook || script.stage->getName() != "red" || std::exchange(hasActed, true))
                    return;
                action(script);
                // Like a real script, it carries on as if nothing had happened.
                script.stage->hideProp("lamp");
                script.stage->performWithDelay(1, [&script] { script.stage->showProp("lamp"); });
            };
            theatre().changeStage("red");
            game->waitForStage();
            // These steps between them reach the hooks listed; the check on hasActed fails for one
            // that is not called. The previous stage is set so that going back has a goal.
            game->click(fromCentre({100, 0}));
            theatre().pickupItem("stage0Key");
            theatre().useItemAtPosition("stage0Key", {fromCentre({0, -60})});
            theatre().setPreviousStageName("blue");
            theatre().goToPreviousStage();
            game->waitForStage();
            game->step(2);

            EXPECT_TRUE(hasActed);
            EXPECT_LE(theatre().getLiveStages().size(), 1);
            // The function refers to variables of this round, so it is taken out before they go.
            hooks.action = {};
        }
    }
}

TEST_F(TheatreTest, AModalWindowTakesThePointerUntilAClickOutsideClosesIt) {
    start().enter("red");
    const Handle<Stage> window = theatre().openWindow("note", {.modal = true, .xScale = 0.5f});
    EXPECT_EQ(window->getWidth(), 60);
    EXPECT_EQ(window->getScript("stage")->parentStage.get(), theatre().getCurrentStage());
    EXPECT_EQ(theatre().getWindow("note"), window.get());

    hooks.take();
    game->click(fromCentre({10, 0}));
    EXPECT_THAT(hooks.take(), Contains("note:release back"));
    game->click(at("door"));
    EXPECT_FALSE(window);
    EXPECT_THAT(hooks.take(), ElementsAre("note:destroy"));

    theatre().openWindow("note", {.modal = true});
    hooks.take();
    game->click(fromCentre({0, -90}));
    EXPECT_FALSE(theatre().getPrimaryWindow());
    EXPECT_THAT(hooks.take(), IsSupersetOf({"red:destroy", "red:build"}));
}

TEST_F(TheatreTest, AnItemIsUsedOnThePropUnderItOrOnBlankSpace) {
    start().enter("red");
    hooks.take();
    EXPECT_TRUE(theatre().useItemAtPosition("stage0Key", {at("box")}));
    EXPECT_FALSE(theatre().useItemAtPosition("stage0Key", {fromCentre({0, -60})}));
    EXPECT_FALSE(theatre().useItemAtPosition("unheardOf", {at("box")}));
    EXPECT_THAT(hooks.take(), ElementsAre("red:use box", "red:use blank"));
}

TEST_F(TheatreTest, APropThatHasGoneDoesNotTakeTheNextClick) {
    start();
    const std::vector<std::function<void()>> ways{[&] { game->stage().removeProp(game->prop("box"), true); },
                                                  [&] { game->prop("box").hide(); },
                                                  [&] {
                                                      // Pressed, and let go of over the HUD.
                                                      game->mouseDown();
                                                      // With input off when the button comes up, the
                                                      // theatre has seen a press without its release.
                                                      core().input->disable();
                                                      game->mouseUp();
                                                      core().input->enable();
                                                  }};
    for (const auto& lose : ways) {
        game->enter("red");
        game->moveMouse(at("box"));
        ASSERT_EQ(theatre().getPrimaryProp(), &game->prop("box"));
        lose();
        hooks.take();
        // A box still held would hear this click on blank space, and the list would then hold more
        // than the lamp's two hooks.
        game->click(fromCentre({0, -60}));
        game->click(at("lamp"));
        EXPECT_THAT(hooks.take(), ElementsAre("red:press lamp", "red:release lamp"));
    }
}

TEST_F(TheatreTest, AStageFollowsTheWindowsShapeOnceNoPassageIsPlaying) {
    start().enter("red");
    // Input is off here as it would be during a passage, so the new shape must wait.
    core().input->disable();
    hooks.take();
    // A whole frame would put the display back to the size of the off-screen window.
    game->engine().display.resize({800, 600});
    theatre().update(1);
    EXPECT_THAT(hooks.take(), IsEmpty());
    core().input->enable();
    theatre().update(1);
    EXPECT_EQ(at("door"), (Point{140, 180}));
}

TEST_F(TheatreTest, TheFirstSizeOfAPictureIsKeptBetweenRuns) {
    // A copy that comes with the game is laid over whatever a run may have left among the shipped files.
    const Value shipped = Value::Map{{"shipped.png", Value::Map{{"width", 5}, {"height", 6}}}};
    for (const auto& system : {device::desktop(), device::simulator()}) {
        SCOPED_TRACE(system.environment);
        start({.system = system, .files = {{"textures.pellamCache", shipped.toJson()}}});
        theatre().saveOutTextureHash("a.png", {10, 20});
        // The first size stands, so this one is ignored, and (10, 20) is what the restart has to
        // find.
        theatre().saveOutTextureHash("a.png", {30, 40});
        game->enter("red");
        game->restart();
        EXPECT_EQ(theatre().getTextureHash("a.png"), (Size{10, 20}));
        EXPECT_EQ(theatre().getTextureHash("shipped.png"), (Size{5, 6}));
        EXPECT_EQ(game->engine().files.read("textures.pellamCache"), shipped.toJson()) << "the shipped copy is kept";

        theatre().clearTextureCache();
        game->restart();
        EXPECT_EQ(theatre().getTextureHash("a.png"), std::nullopt);
        EXPECT_EQ(theatre().getTextureHash("shipped.png"), (Size{5, 6}));
    }
}

TEST_F(TheatreTest, LoadStageTypedAtTheMenuGoesStraightThere) {
    start({.system = device::simulator()});
    ASSERT_TRUE(core().frontend->isOpen());
    core().frontend->hidePopup();
    hooks.take();
    game->Brondel().Terminal.submit("loadStage blue");
    game->waitForStage();
    game->step();

    EXPECT_FALSE(core().frontend->isOpen());
    EXPECT_EQ(game->stageName(), "blue");
    EXPECT_THAT(hooks.take(),
                ElementsAre("blue:build", "blue:load", "blue:preChange", "blue:arrive", "blue:postBuild"));
    EXPECT_EQ(colourAt(fromCentre({0, -60})), "blue");
    game->pressKey("escape");
    EXPECT_TRUE(core().frontend->isOpen());
    game->pressKey("escape");
    EXPECT_EQ(game->stageName(), "blue");
    EXPECT_THAT(hooks.take(), ElementsAre("blue:destroy", "blue:build", "blue:load", "blue:arrive", "blue:postBuild"));
}

TEST_F(TheatreTest, TheDeveloperDragsPropsAndDrawsHotspots) {
    start({.system = device::simulator()}).enter("red");
    hooks.take();
    game->pressKey("f1");
    game->drag(at("box"), fromCentre({130, -20}));
    EXPECT_NEAR(at("box").x, fromCentre({130, 0}).x, 0.5);
    EXPECT_EQ(game->prop("box").visual().alpha, 1);
    // Dragging is not passed on to the scripts as press or release.
    EXPECT_THAT(hooks.take(), IsEmpty());

    game->keyDown("f2");
    for (const Point corner : {Point{100, 100}, Point{200, 100}, Point{150, 200}})
        game->click(corner);
    // The prop stands at the mean of its corners: (100 + 100 + 200) / 3 is 133.33.
    EXPECT_NEAR(at("prop5").y, 133.33, 0.5);
    // A fourth corner while the key is held makes a new prop, prop6, in place of prop5.
    game->click({100, 200});
    game->keyUp("f2");
    EXPECT_FALSE(game->stage().getProp("prop5"));
    EXPECT_TRUE(game->hasLogged(R"("id":"prop6")"));
}

} // namespace
} // namespace test
