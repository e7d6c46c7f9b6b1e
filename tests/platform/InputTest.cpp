/*
 * Feeds device reports into a headless engine and notes, as strings, the events that reach the
 * bus. Reports that would overwrite one another are spread over several frames, so that a quick
 * press and release is not lost between two frames. Most tests then compare the order of the
 * strings in heard.
 */
#include "platform/base/EventBus.hpp"
#include "platform/input/TextInput.hpp"
#include "tests/support/HeadlessEngine.hpp"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;

struct InputTest : testing::Test {
    test::HeadlessEngine engine;
    std::vector<std::string> heard;

    template <class Event>
    Subscription note(std::function<std::string(const Event&)> describe) {
        // describe is copied into the listener, since the parameter is gone once note returns.
        return engine->events.on<Event>([this, describe](const Event& event) { heard.push_back(describe(event)); });
    }
};

TEST_F(InputTest, ClicksWithinOneFrameAreEachSeenWhereTheyHappened) {
    MouseEvent mouse;
    const Subscription mice = engine->events.on<MouseEvent>([&](const MouseEvent& event) { mouse = event; });
    const Subscription frames = note<FrameEvent>([&](const FrameEvent&) {
        return fmt::format("{}{}", mouse.position.x, mouse.isPrimaryButtonDown ? " down" : "");
    });

    for (const float x : {10.0f, 90.0f}) {
        engine->input.report(Input::MouseMove{{x, 0}});
        engine->input.report(Input::MouseClick{Input::MouseButton::Primary, true});
        engine->input.report(Input::MouseClick{Input::MouseButton::Primary, false});
    }
    engine.step(6);
    // A move, a press and a release take a frame each, so two clicks fill six frames.
    EXPECT_THAT(heard, ElementsAre("10", "10 down", "10", "90", "90 down", "90"));
}

TEST_F(InputTest, EqualWheelNotchesDoNotMerge) {
    const Subscription mice =
        note<MouseEvent>([](const MouseEvent& event) { return fmt::format("{}", event.scroll.y); });
    engine->input.report(Input::MouseWheel{{0, 1}});
    engine.scroll({0, 1});
    // The 0 after a notch ends it, which keeps two equal notches apart.
    EXPECT_THAT(heard, ElementsAre("1", "0", "1", "0"));
}

TEST_F(InputTest, TapsAreCountedAndADragIsNone) {
    const Subscription taps = note<TapEvent>([](const TapEvent& event) { return std::to_string(event.numTaps); });
    engine.click({50, 50});
    engine.click({51, 50});
    engine.drag({50, 50}, {150, 50});
    // The pause lets the series of taps lapse, so the next one counts as 1 and not as 3.
    engine.wait(1000);
    engine.tap({50, 50});
    EXPECT_THAT(heard, ElementsAre("1", "2", "1"));
}

TEST_F(InputTest, AFocusedFieldSwallowsItsKeysButLeavesNoneStuck) {
    const Subscription keys = note<KeyEvent>(
        [](const KeyEvent& event) { return event.keyName + (event.phase == KeyPhase::Down ? " down" : " up"); });
    auto& field = engine->lifetimes.make<TextInput>();

    engine.keyDown("space");
    engine->input.setKeyboardFocus(&field);
    // The key went down before the field had the focus, so its release is still passed on.
    // Otherwise a listener would take space to be held.
    engine.keyUp("space");
    engine.type("né\n");
    engine.pressKey("deleteBack");
    engine.pressKey("escape");
    engine.pressKey("a");

    // Deleting back removes the whole two-byte é, and the line break does not enter the text.
    // Escape gives up the focus, which is why "a" is heard again.
    EXPECT_EQ(field.text, "n");
    EXPECT_THAT(heard, ElementsAre("space down", "space up", "a down", "a up"));
}

TEST_F(InputTest, AControllerTakesTheLowestFreePlayerNumber) {
    engine->input.connect(7, "first");
    engine->input.connect(8, "second");
    engine->input.disconnect(7);
    engine->input.connect(9, "third");
    // Device 8 keeps number 2 while device 7 has given back 1, so the newcomer gets 1 rather than
    // 3.
    EXPECT_EQ(engine->input.devices().back().playerNumber, 1);
}

TEST_F(InputTest, LeavingSuspendsFirstSoThatTheGameSaves) {
    const Subscription system =
        note<SystemEvent>([](SystemEvent event) { return event == SystemEvent::Suspend ? "suspend" : "exit"; });
    engine.pressKey("back");
    ASSERT_TRUE(engine->isExitRequested());
    engine->run();
    EXPECT_THAT(heard, ElementsAre("suspend", "exit"));
}

} // namespace
} // namespace platform
