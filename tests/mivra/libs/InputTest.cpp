/*
 * Exercises the input, cursor and terminal members of the foundation library, along with the
 * parser that splits a command line into words. Input enters through the headless host, through
 * the engine's input reports or as events dispatched straight to its bus, and is read back as
 * button events, member state or terminal history. Much of the behaviour unfolds over frames, so
 * the tests step or wait between an action and its check. Members start uninitialised, which is
 * why each fixture or test calls init first.
 */
#include "tests/mivra/libs/FoundationFixture.hpp"

#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/libs/input/Input.hpp"
#include "mivra/libs/terminal/CommandLine.hpp"
#include "mivra/libs/terminal/Terminal.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"

namespace test {
namespace {

using brondel::ThumbStick;
using platform::KeyEvent;
using platform::KeyPhase;

// Runs the input member on every frame and writes down each button event as its name and state, so
// that a test can compare whole sequences. The tests send keys, clicks and axis moves and then
// check that record or ask the member directly.
class Buttons : public FoundationTest {
protected:
    Buttons() { input.init(); }

    brondel::Input& input = Brondel->Input;
    std::vector<std::string> heard;

private:
    // The subscriptions are declared after the members their handlers use, so they are destroyed
    // before the record and before the base class takes down the engine.
    platform::Subscription _frames = engine().events.on<platform::FrameEvent>([this](auto) { input.update(); });
    platform::Subscription _buttons = engine().events.on<brondel::ButtonEvent>([this](const auto& event) {
        // The text is picked by the numeric value of the state, so this order has to match that of
        // the ButtonState enumeration.
        const char* states[] = {" released", " justPressed", " pressed", " justReleased"};
        heard.push_back(event.button + states[int(event.state)]);
    });
};

TEST_F(Buttons, AKeyRunsThroughFourStatesForEachOfItsActions) {
    input.registerAction("jump", {"space", "w"});
    input.registerAction("skip", {"space"});
    host->keyDown("space");
    // Five frames with the key held still give one "pressed" per action in the record: an event
    // marks a change of state, not a frame.
    host->step(5);
    EXPECT_TRUE(input.isButtonPressed("jump"));
    EXPECT_FALSE(input.isButtonPressed("jump", 2));
    host->keyUp("space");
    EXPECT_THAT(heard, ElementsAre("jump justPressed", "skip justPressed", "jump pressed", "skip pressed",
                                   "jump justReleased", "skip justReleased", "jump released", "skip released"));
}

TEST_F(Buttons, AllStatesOfANameAtOnceAreWhatItsStatesOneByOneAre) {
    using brondel::ButtonState;
    input.registerAction("jump", {"space", "w"});
    input.registerAction("nothing", {"neverUsed"});
    const auto agreeOnEveryName = [&](std::string_view moment) {
        for (const std::string_view name : {"jump", "space", "w", "nothing", "neverUsed", "primary", ""}) {
            const brondel::ButtonStates states = input.getButtonStates(name);
            for (const ButtonState state :
                 {ButtonState::Released, ButtonState::JustPressed, ButtonState::Pressed, ButtonState::JustReleased})
                EXPECT_EQ(states.has(state), input.isButtonInState(name, state))
                    << moment << ": " << name << " " << int(state);
            // front needs at least one button, so getAction has to return one even for a name that
            // is no action, the empty one included.
            EXPECT_EQ(input.getFirstButtonState(name), input.getButtonState(input.getAction(name).front()))
                << moment << ": " << name;
        }
    };
    agreeOnEveryName("untouched");
    host->keyDown("space");
    agreeOnEveryName("space just down");
    // The two keys of jump are now in different states, so the set for jump has to hold both
    // pressed and justPressed at once.
    host->keyDown("w");
    agreeOnEveryName("space down, w just down");
    host->keyUp("space");
    agreeOnEveryName("space just up, w down");
    host->step();
    agreeOnEveryName("space up, w down");
}

TEST_F(Buttons, TwoClicksWithinOneFrameAreBothSeen) {
    input.registerAction("interact", {"primary"});
    // All four reports arrive before the next frame. They have to be spread over later frames, or
    // the second press would merge with the first.
    for (const bool isDown : {true, false, true, false})
        engine().input.report(platform::Input::MouseClick{platform::Input::MouseButton::Primary, isDown});
    host->step(10);
    EXPECT_EQ(std::ranges::count(heard, "interact justPressed"), 2);
    EXPECT_EQ(std::ranges::count(heard, "interact justReleased"), 2);
}

TEST_F(Buttons, EachNotchOfAQuickWheelIsAStep) {
    // A wheel notch has no release of its own, so each is played out as a full press and release.
    host->scroll({0, 1});
    EXPECT_THAT(heard,
                ElementsAre("scrollUp justPressed", "scrollUp pressed", "scrollUp justReleased", "scrollUp released"));

    // The notches follow each other every two frames, and the further 20 steps let any that are
    // still waiting play out, so four presses must be counted.
    for (int notch = 0; notch < 4; ++notch) {
        engine().input.report(platform::Input::MouseWheel{{0, -1}});
        host->step(2);
    }
    host->step(20);
    EXPECT_EQ(std::ranges::count(heard, "scrollDown justPressed"), 4);
}

TEST_F(Buttons, MappedButtonsAndSticksBelongToTheirPlayer) {
    // The mapping makes axis 2 the vertical of the left stick and axis 1 its horizontal.
    input.mapControls(brondel::ControlMapping::from(
        json(R"({"buttonA":"buttonB", "axis":{"left":{"x":1,"y":2}, "right":{"x":3,"y":4}}})")));
    host->keyDown("buttonA");
    EXPECT_THAT(heard, ElementsAre("buttonB justPressed", "buttonB pressed"));

    const platform::InputDevice third{.descriptor = "Joystick 3"};
    const platform::InputDevice ninth{.playerNumber = 9};
    engine().events.dispatch(platform::AxisEvent{2, -1});
    engine().events.dispatch(platform::AxisEvent{1, 1, third});
    engine().events.dispatch(platform::AxisEvent{1, 1, ninth});
    engine().events.dispatch(KeyEvent{"buttonX", KeyPhase::Down, ninth});
    // Straight up reads as 360. If the moves of axis 1 from the other two devices had reached this
    // player, the stick would point up and to the right, at 45.
    EXPECT_EQ(input.getStickAngle(ThumbStick::Left), 360);
    EXPECT_EQ(input.getStickAngle(ThumbStick::Right), std::nullopt);
    // The third argument picks player 3, known only by the number in the device's descriptor.
    // Fully right is 90, and the 5 is added to it. The mapping has not touched this player, for
    // whom axis 1 moves the right stick.
    EXPECT_EQ(input.getStickAngle(ThumbStick::Right, 5, 3), 95);
}

TEST_F(Buttons, OnlyTheBackKeyIsCaught) {
    input.shouldBackButtonBeCaught(true);
    for (const KeyEvent& key : {KeyEvent{"back"}, KeyEvent{"escape"}}) {
        engine().events.dispatch(key);
        // Dispatching marks the event object itself as handled, so the flag is read from the same
        // object that was sent.
        EXPECT_EQ(key.isHandled, key.keyName == "back");
    }
}

// Fetches the cursor anew on each call instead of keeping a reference, since a test may call
// startOn and replace the whole Foundation.
struct Cursor : FoundationTest {
    brondel::Cursor& cursor() { return Brondel->Cursor; }
};

TEST_F(Cursor, ItsImageStaysOnTheScreen) {
    cursor().init();
    cursor().createState({.name = "default", .image = "arrow.png", .offset = {0.5f, 0.5f}});
    cursor().createState({.name = "hand", .image = "hand.png"});
    EXPECT_TRUE(cursor().getState()->isVisible);
    EXPECT_FALSE(cursor().getState("hand")->isVisible);

    const platform::Bounds screen = engine().display.screenBounds();
    cursor().setScale(2);
    cursor().setPosition({-50, 900});
    // The requested point lies off the screen to the left and below, and each coordinate is pulled
    // back by itself so that the scaled image still fits.
    EXPECT_THAT(cursor().getPosition(), IsAt(screen.xMin, screen.yMax - 32));

    const platform::Bounds shown = cursor().getState()->contentBounds();
    cursor().disable();
    // A disabled cursor takes the new position without limits, but its image stays where it was
    // last shown.
    cursor().setPosition({100, 100});
    EXPECT_THAT(cursor().getPosition(), IsAt(100, 100));
    EXPECT_EQ(cursor().getState()->contentBounds(), shown);
}

TEST_F(Cursor, ItSleepsWhenLeftAloneAndWakesWhenMoved) {
    cursor().init({.hideWhenIdle = true, .idleTime = 1000});
    cursor().show();
    // Showing does not count as a move, so a cursor that has never been moved goes back to sleep
    // within a frame.
    host->step();
    EXPECT_FALSE(cursor().isVisible());

    cursor().setPosition({100, 100});
    host->wait(1100);
    EXPECT_TRUE(cursor().isVisible());
    host->wait(200);
    // The same position again is no move and must not wake it. With the timer off, a shift of a
    // single unit does, and the cursor then stays up for as long as it likes.
    cursor().setPosition({100, 100});
    cursor().update();
    EXPECT_FALSE(cursor().isVisible());

    cursor().disableIdleTimer();
    cursor().setPosition({101, 100});
    host->wait(2000);
    EXPECT_TRUE(cursor().isVisible());
    cursor().enableIdleTimer();
    cursor().update();
    host->wait(1300);
    EXPECT_FALSE(cursor().isVisible());
}

TEST_F(Cursor, APhoneNeverShowsIt) {
    // The constructor has already started another device. This replaces it, so init has to come
    // afterwards.
    startOn({.system = device::phone()});
    cursor().init();
    cursor().enable();
    cursor().show();
    EXPECT_FALSE(cursor().isEnabled() || cursor().isVisible());
}

TEST(CommandLine, QuotesJoinWords) {
    // Runs of spaces inside quotes shrink to one. A quote in the middle of a word, as in 'it's',
    // does not close it, and an escaped one keeps its backslash. A lone double quote between
    // spaces gives an empty word, while an opening quote without a partner drops the rest of the
    // line: "a 'b c\" d" leaves just "a".
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {R"(print "Hello,   world!" 'it's' 14)", {"print", "Hello, world!", "it's", "14"}},
        {R"(a "b c\" d\\" e)", {"a", R"(b c\" d\\)", "e"}},
        {R"(a " b)", {"a", "", "b"}},
        {"print ' a b ' c", {"print", " a b ", "c"}},
        {R"(a 'b c" d)", {"a"}},
        {"  ", {}}};
    for (const auto& [line, words] : cases)
        EXPECT_EQ(brondel::CommandLine(line).words, words) << line;
}

class Terminal : public FoundationTest {
protected:
    Terminal() { terminal.init({.toggleKey = "`"}); }

    void enter(const std::string& line) {
        host->type(line);
        host->pressKey("enter");
    }

    brondel::Terminal& terminal = Brondel->Terminal;
};

TEST_F(Terminal, TypedCommandsRunBetweenTwoPressesOfTheToggleKey) {
    Value received;
    terminal.registerCommand("setFlag", [&](const Value& arguments) { received = arguments; });
    host->pressKey("`");
    // The second press follows before the terminal has finished opening and must not close it
    // again.
    host->pressKey("`");
    host->wait(250);
    ASSERT_TRUE(terminal.isVisible());

    enter("`setFlag 1 true nil b");
    // The toggle character typed first stays out of the command. Numbers remain text, true becomes
    // a boolean, and nil ends the list, so b is lost.
    EXPECT_EQ(received, json(R"(["1", true])"));
    enter("print 'a b' c");
    enter("help 'open");
    enter("nonsense");
    // The history mixes typed lines with their output, where print puts a tab between words. The
    // unmatched quote drops 'open, so help runs without an argument and lists every command.
    EXPECT_THAT(terminal.history(),
                ElementsAre("print 'a b' c", "a b \t c", "help 'open",
                            "Valid commands: clear, close, help, hide, print, run, setFlag", "nonsense"));
    EXPECT_TRUE(host->hasLogged("Missing matching quote for 'open"));

    host->pressKey("`");
    host->wait(250);
    EXPECT_EQ(engine().display.root().numChildren(), 0U);
    EXPECT_EQ(engine().input.keyboardFocus(), nullptr);
}

TEST_F(Terminal, ACommandMayCloseAndReopenItButNotOnceItIsDisabled) {
    terminal.registerCommand("blink", [this](const Value&) {
        // The command runs from the terminal's own input handling, so the terminal has to survive
        // being closed and rebuilt under it. The next line typed proves that the new one has the
        // keyboard.
        terminal.hide(true);
        terminal.show(true);
    });
    terminal.show(true);
    enter("blink");
    enter("close true");
    EXPECT_FALSE(terminal.isVisible());

    terminal.disable();
    host->pressKey("`");
    EXPECT_EQ(engine().display.root().numChildren(), 0U);
}

} // namespace
} // namespace test
