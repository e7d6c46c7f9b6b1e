#include "platform/time/FramePacer.hpp"
#include "platform/time/Clock.hpp"

#include <gtest/gtest.h>

namespace platform {
namespace {

struct Wakes {
    int steps = 0;
    int wakes = 0;
};

/// Wakes as the loop does, when no input comes, for `frames` frames' worth of time; `draws` says which wakes draw.
template <class Draws>
Wakes runFor(FramePacer& pacer, double& now, int frames, Draws draws) {
    Wakes run;
    for (const double end = now + frames * frameMilliseconds; now < end - frameMilliseconds / 2;) {
        run.steps += pacer.takeDueSteps(now);
        ++run.wakes;
        pacer.finishWake(draws(run.steps));
        now = pacer.latestWake();
    }
    return run;
}

TEST(FramePacer, StepsSixtyTimesASecondAndWakesLessOftenOnceThePictureStandsStill) {
    double now = 1000;
    FramePacer pacer(now);

    const Wakes moving = runFor(pacer, now, 60, [](int) { return true; });
    EXPECT_EQ(moving.steps, 60);
    EXPECT_EQ(moving.wakes, 60);

    // Half a second without a change before the wakes are spaced out, then one wake for every few frames.
    const Wakes still = runFor(pacer, now, 120, [](int) { return false; });
    const int restingWakes = (120 - FramePacer::stillFramesBeforeResting) / FramePacer::framesPerRestingWake;
    EXPECT_NEAR(still.wakes, FramePacer::stillFramesBeforeResting + restingWakes, 1);

    // A slow animation that changes every sixth frame never lets it rest.
    const Wakes slow = runFor(pacer, now, 120, [](int steps) { return steps % 6 == 0; });
    EXPECT_GE(slow.wakes, 115);
    // Not one frame lost or doubled over all of it.
    EXPECT_NEAR(moving.steps + still.steps + slow.steps, 300, FramePacer::framesPerRestingWake);
    EXPECT_NEAR(pacer.nextStep(), 1000 + (moving.steps + still.steps + slow.steps) * frameMilliseconds, 1e-6);
}

TEST(FramePacer, AChangeWakesEveryFrameAgainAndAnEarlyWakeStepsOnlyWhatIsDue) {
    double now = 0;
    FramePacer pacer(now);
    runFor(pacer, now, 60, [](int) { return false; });
    ASSERT_GT(pacer.latestWake(), pacer.nextStep());

    // Input ends the rest a little after the next frame fell due: that frame is stepped, and the picture changes.
    now = pacer.nextStep() + 2;
    EXPECT_EQ(pacer.takeDueSteps(now), 1);
    pacer.finishWake(true);
    EXPECT_EQ(pacer.latestWake(), pacer.nextStep());

    // Input before the next frame is due steps nothing.
    EXPECT_EQ(pacer.takeDueSteps(pacer.nextStep() - 1), 0);
}

TEST(FramePacer, ALongStallCatchesUpOnlyAFewFrames) {
    FramePacer pacer(0);
    EXPECT_EQ(pacer.takeDueSteps(10'000), FramePacer::maxCatchUpSteps);
    EXPECT_GT(pacer.nextStep(), 10'000);
    EXPECT_EQ(pacer.takeDueSteps(pacer.nextStep()), 1);
}

} // namespace
} // namespace platform
