/*
 * Feeds mouse, touch, stick and key input to a running game and checks what comes of it. A test
 * starts the game with a device or settings, enters a stage, sends input and then reads the stage
 * name, the cursor, the current message or the hooks that the stage's scripts recorded. Taking the
 * hooks just before a press keeps the hooks of earlier steps out of the list compared afterwards.
 */
#include "mivra/cinematic/Cinematic.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/messages/Messages.hpp"
#include "tests/mivra/TheatreFixture.hpp"

namespace test {
namespace {

using namespace mivra;
using namespace testing;

class InputRoutingTest : public TheatreFixture {
protected:
    brondel::Cursor& cursor() { return game->Brondel().Cursor; }

    // Reports one axis value, which goes on steering in later steps until another is reported. A
    // test lets go of the stick by reporting 0.
    void tiltStick(int axis, float value) { game->engine().input.report(platform::AxisEvent{axis, value}); }
};

TEST_F(InputRoutingTest, APressReachesAPropOnceOnEveryDevice) {
    using Press = std::function<void(Point)>;
    const Press mouse = [&](Point point) { game->click(point); };
    const Press finger = [&](Point point) { game->tap(point); };
    const std::vector<std::pair<platform::SystemInfo, Press>> devices{
        {device::desktop(), mouse}, {device::phone(), finger}, {device::console(), finger}};
    // Mouse and finger go through the same sequence, so a device that sent a press twice, or lost
    // its release, would fail the exact list below.
    for (const auto& [system, press] : devices) {
        SCOPED_TRACE(system.platform);
        start({.system = system}).enter("red");
        hooks.take();
        press(at("box"));
        EXPECT_THAT(hooks.take(), ElementsAre("red:press box", "red:release box"));
        EXPECT_EQ(core().messages->getCurrentText(), "A box.");
        press(fromCentre({0, 20}));
        EXPECT_FALSE(core().messages->currentlyHasMessage());

        // The same press is made with input off and then on. The second one shows that the door
        // does work, so the first was held back by the disabling and not by a miss.
        core().input->disable();
        press(at("door"));
        EXPECT_EQ(game->stageName(), "red");
        core().input->enable();
        press(at("door"));
        EXPECT_EQ(game->stageName(), "blue");
    }
}

TEST_F(InputRoutingTest, TheConsolesSticksSteerTheCursorAndItsButtonPresses) {
    start({.system = device::console(), .settings = {{"inputPrimaryJoystickSensitivity", 5}, {"inputInvertX", true}}})
        .enter("red");
    cursor().setPosition(fromCentre({}));
    // A tilt of 0.09 is too slight to count: after five steps the cursor must be exactly where it
    // was.
    tiltStick(1, 0.09f);
    game->step(5);
    EXPECT_EQ(cursor().getPosition(), fromCentre({}));
    tiltStick(1, 1);
    game->step(20);
    // Without this the cursor would keep moving during the last steps. Where it comes to rest
    // depends on the sensitivity of 5 and the 20 steps of full tilt, so changing either carries it
    // away from the door.
    tiltStick(1, 0);
    game->step(2);
    EXPECT_NEAR(cursor().getPosition().x, at("door").x, 6);
    game->pressKey("buttonA");
    EXPECT_EQ(game->stageName(), "blue");
}

TEST_F(InputRoutingTest, TheTelevisionPointsWithItsRemoteAndTheWebWithItsMouse) {
    start({.system = device::television(), .settings = {{"hudImmersiveModeEnabled", true}}}).enter("red");
    cursor().setPosition(fromCentre({}));
    game->moveMouse(at("door"));
    // The mouse was just put on the door, yet the button must press the box that this key picks.
    game->pressKey("right");
    hooks.take();
    game->pressKey("buttonA");
    EXPECT_THAT(hooks.take(), Contains("red:release box").Times(1));
    EXPECT_EQ(core().messages->getCurrentText(), "A box.");

    start({.system = device::web()}).enter("red");
    game->click(at("box"));
    EXPECT_THAT(hooks.take(), Contains("red:release box").Times(1));
    EXPECT_EQ(core().messages->getCurrentText(), "A box.");
    game->click(at("door"));
    EXPECT_EQ(game->stageName(), "blue");
}

TEST_F(InputRoutingTest, KeysJumpBetweenPropsUntilTheMouseMoves) {
    start({.settings = {{"hudImmersiveModeEnabled", true}}}).enter("red");
    game->moveMouse(fromCentre({}));
    game->pressKey("right");
    EXPECT_EQ(theatre().getPrimaryProp(), &game->prop("box"));
    game->pressKey("right");
    EXPECT_EQ(theatre().getPrimaryProp(), &game->prop("lamp")) << "nothing lies that way, so the search turns";
    game->pressKey("left");
    game->pressKey("space");
    EXPECT_EQ(game->stageName(), "blue");

    // Once the mouse moves, the cursor is exactly where the mouse is and no longer on the prop
    // that the keys chose.
    game->moveMouse(fromCentre({5, 5}));
    EXPECT_EQ(cursor().getPosition(), fromCentre({5, 5}));
}

TEST_F(InputRoutingTest, SteppingThroughPointsWrapsAndPassesHiddenOnes) {
    start().enter("red");
    Input& input = *core().input;
    input.setCurrentPOISection("test");
    for (const char* id : {"door", "box", "lamp"})
        input.registerPointOfInterest({}, game->prop(id).visual(), id);
    // Hidden only after it was registered, so the box is still in the list and has to be passed
    // over at the time of the step.
    game->prop("box").hide();

    std::vector<std::string> visited;
    // The order is door, box, lamp. Forward gives door, then lamp past the hidden box, then door
    // again by wrapping; one step back from the door wraps to the lamp.
    for (const bool isForward : {true, true, true, false}) {
        isForward ? input.jumpToNextPointOfInterest() : input.jumpToPreviousPointOfInterest();
        visited.push_back(input.getCurrentPOIPosition()->id);
    }
    EXPECT_THAT(visited, ElementsAre("door", "lamp", "door", "lamp"));
}

TEST_F(InputRoutingTest, GoingBackClosesAWindowBeforeItLeavesTheStage) {
    start().enter("red");
    hooks.action = [&](StageScript&, const std::string& hook) {
        if (hook == "build")
            theatre().setPreviousStageName("blue");
    };
    theatre().openWindow("note", {.modal = true});
    game->pressKey("deleteBack");
    // The first press is used up by the window. Had it also gone back a stage, the next line would
    // find blue.
    EXPECT_FALSE(theatre().getPrimaryWindow());
    EXPECT_EQ(game->stageName(), "red");

    core().input->disableKeyboard();
    game->pressKey("deleteBack");
    EXPECT_EQ(game->stageName(), "red");
    core().input->enableKeyboard();
    game->pressKey("deleteBack");
    EXPECT_EQ(game->stageName(), "blue");
}

TEST_F(InputRoutingTest, TheCinematicBarsSwallowInputUntilTheyAreOut) {
    start().enter("red");
    Cinematic& bars = *core().cinematic;
    std::vector<std::string> ends;
    bars.start([&] { ends.emplace_back("in"); });
    game->wait(600);
    EXPECT_LT(game->pixel({150, 10}).r, 0.1);
    EXPECT_FALSE(core().hud->isVisible());
    game->click(at("door"));
    game->pressKey("escape");
    EXPECT_EQ(game->stageName(), "red");

    // This start is overtaken by the stop right after it, so its callback never runs and
    // "cancelled" is missing from the list of ends.
    bars.start([&] { ends.emplace_back("cancelled"); });
    bars.stop([&] { ends.emplace_back("out"); });
    // Stopping only begins the way out: the bars count as started until they have left, which is
    // when "out" is added.
    EXPECT_TRUE(bars.isStarted());
    game->wait(600);
    EXPECT_THAT(ends, ElementsAre("in", "out"));
    EXPECT_EQ(colourAt({150, 10}), "red");
    EXPECT_TRUE(core().hud->isVisible());
}

TEST_F(InputRoutingTest, TheCursorStaysAwayFromTheStagesThatDisableIt) {
    start().enter("loft");
    // The position differs in each round, so that these are real movements and not repeats of one
    // place.
    for (int x = 0; x < 3; ++x) {
        game->moveMouse(fromCentre({float(x), 0}));
        EXPECT_FALSE(cursor().isVisible());
    }
    game->enter("red");
    game->moveMouse(fromCentre({9, 0}));
    EXPECT_TRUE(cursor().isVisible());
}

} // namespace
} // namespace test
