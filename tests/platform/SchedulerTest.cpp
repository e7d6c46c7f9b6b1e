/*
 * Drives timers and tweens through simulated frames and checks when their callbacks run and which
 * values they leave. Completions are counted in calls through the shared count callback, and one
 * box serves as the tween target. Time moves only when the engine steps or waits, so an
 * expectation speaks of an exact moment. The easing curves are checked on their own, without an
 * engine.
 */
#include "platform/time/Scheduler.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"
#include "tests/support/HeadlessEngine.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct SchedulerTest : testing::Test {
    test::HeadlessEngine engine;
    Scheduler& scheduler = engine->scheduler;
    Rect& box = engine->display.add<Rect>(Size{10, 10});
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST_F(SchedulerTest, NothingCompletesInTheFrameThatStartsIt) {
    scheduler.performWithDelay(0, [&] { scheduler.to(box, {.time = 0, .x = 5, .onComplete = count}); });
    engine.step();
    EXPECT_EQ(calls, 0);
    engine.step();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(box.x, 5);
}

TEST_F(SchedulerTest, ATimerKeepsTimeAcrossIterationsAndPauses) {
    const Handle<Task> timer = scheduler.performWithDelay(250, count, 4);
    engine.wait(500);
    timer->pause();
    engine.wait(5000);
    EXPECT_EQ(calls, 2);

    timer->resume();
    engine.wait(480);
    // Without the pause, 980 ms have run: the third call, at 750, has been made, and the fourth,
    // at 1000, needs one more step.
    EXPECT_EQ(calls, 3);
    engine.step();
    EXPECT_EQ(calls, 4);
    EXPECT_FALSE(timer);
}

TEST_F(SchedulerTest, ATweenFromJumpsAtOnceAndEasesBackAfterItsDelay) {
    box.x = 100;
    scheduler.from(box, {.time = 1000, .delay = 100, .transition = Easing::named("inQuad"), .x = 0, .width = 50});
    EXPECT_EQ(box.x, 0);
    engine.wait(600);
    // After the delay of 100 ms half the tween has run, and inQuad gives 0.5 * 0.5 = 0.25. So x is
    // a quarter of the way from 0 to 100, and the width a quarter of the way from 50 back to 10,
    // which is 40.
    EXPECT_NEAR(box.x, 25, 0.01);
    EXPECT_NEAR(box.width(), 40, 0.01);
    engine.wait(500);
    EXPECT_EQ(box.x, 100);
}

TEST_F(SchedulerTest, CancelledTasksAndTweensOfDestroyedTargetsNeverComplete) {
    Owned<Task> victim;
    // Both timers fall due together, so this one, scheduled first, has to stop the other within
    // the same frame.
    scheduler.performWithDelay(10, [&] { victim.reset(); });
    victim = scheduler.performWithDelay(10, count);
    scheduler.to(box, {.time = 100, .alpha = 0, .onComplete = count});
    scheduler.performWithDelay(50, [&] { box.destroy(); });
    engine.wait(200);
    EXPECT_EQ(calls, 0);
}

TEST(Easing, EveryNamedCurveRunsFromNoughtToOneWithoutAJump) {
    for (const std::string shape : {"in", "out", "inOut", "outIn"}) {
        for (const char* curve :
             {"Sine", "Quad", "Cubic", "Quart", "Quint", "Expo", "Circ", "Back", "Elastic", "Bounce"}) {
            SCOPED_TRACE(shape + curve);
            const Easing ease = Easing::named(shape + curve);
            // A linear curve would pass all the checks below, so a name that yields one has to be
            // caught here.
            EXPECT_NE(ease.curve, Easing::Curve::Linear);
            EXPECT_EQ(ease(0), 0);
            EXPECT_EQ(ease(1), 1);
            for (int i = 0; i < 1000; ++i)
                ASSERT_NEAR(ease(float(i) / 1000), ease(float(i + 1) / 1000), 0.05);
        }
    }
}

} // namespace
} // namespace platform
