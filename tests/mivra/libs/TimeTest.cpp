/*
 * Drives the frame clock, named timers, tweens and the video player through a host whose clock the
 * tests move by hand. A test sets something going, lets a chosen number of milliseconds or frames
 * pass, and then reads the outcome. Timers and tweens are reached through Brondel, while video
 * players are made by the engine's lifetimes and report their endings to a list in the fixture.
 */
#include "tests/mivra/libs/FoundationFixture.hpp"

#include "mivra/libs/time/Time.hpp"
#include "mivra/libs/timer/Timer.hpp"
#include "mivra/libs/transition/Transition.hpp"
#include "mivra/libs/video/VideoPlayer.hpp"
#include "platform/display/Display.hpp"

namespace test {
namespace {

struct Timing : FoundationTest {
    Timing() : FoundationTest({.fixtures = {"media"}}) {}
};

TEST_F(Timing, TheDeltaCountsFrames) {
    Brondel->Time.init();
    host->step();
    // This frame comes on top of the one that a step takes, so the second step sees a delta of 2.
    host->clock().advance(platform::frameMilliseconds);
    host->step();
    EXPECT_FLOAT_EQ(Brondel->Time.delta(), 2);
    EXPECT_EQ(Brondel->Time.fps(), 0);
    // 90061 seconds are 1 day, 1 hour, 1 minute and 1 second, and the 30 frames left over are 500
    // ms at 60 a second.
    EXPECT_EQ(brondel::Time::framesToTime(60 * 90061 + 30), (brondel::Time::Duration{1, 1, 1, 1, 500}));

    Brondel->Time.start();
    host->clock().advance(12.3456);
    EXPECT_EQ(Brondel->Time.stop("Built"), 12.35);
    EXPECT_TRUE(host->hasLogged("Built = 12.35 ms"));
}

TEST_F(Timing, ANameHoldsOneTimerAndOutlastsIt) {
    brondel::Timer& timer = Brondel->Timer;
    std::string fired;
    const auto fireAndRestart = [&] {
        // Reusing the name from inside its own callback must leave the new timer alive when the
        // old one finishes.
        timer.performWithDelay(
            100, [&] { fired += "c"; }, 1, "x");
        fired += "b";
    };
    timer.performWithDelay(
        100, [&] { fired += "a"; }, 1, "x");
    timer.performWithDelay(100, fireAndRestart, 1, "x");
    timer.cancel("");
    host->wait(150);
    // "b" fired at 100 ms, so "c" is half due here, and the 500 ms of pause must not count towards
    // it.
    timer.pause();
    host->wait(500);
    EXPECT_EQ(fired, "b");
    timer.resume("x");
    host->wait(100);
    EXPECT_EQ(fired, "bc");

    timer.pause("x");
    EXPECT_TRUE(timer.get("x"));
    timer.cancel("x");
    EXPECT_FALSE(timer.get("x"));
}

TEST_F(Timing, ATweenIsCancelledReplacedOrLetGoByName) {
    brondel::Transition& transition = Brondel->Transition;
    auto& object = engine().display.add<platform::Group>();
    transition.to(object, {.time = 100, .x = 50}, "move");
    // Replaces the first "move" before it has run, so x stays 0.
    transition.to(object, {.time = 100, .y = 50}, "move");
    // Removing lets go of the tween without stopping it: the rotation still reaches 90.
    transition.remove(transition.to(object, {.time = 100, .rotation = 90}));
    transition.to(object, {.time = 100, .alpha = 0, .tag = "fades"});
    transition.cancelTagged("fades");
    transition.cancelTagged("");
    host->wait(200);

    EXPECT_THAT(object.position(), IsAt(0, 50));
    EXPECT_EQ(object.rotation, 90);
    EXPECT_EQ(object.alpha, 1);
    EXPECT_EQ(transition.count(), 2);
}

class Video : public Timing {
protected:
    brondel::VideoPlayer& play(const char* file, std::optional<double> seconds = {}) {
        auto& player = engine().lifetimes.make<brondel::VideoPlayer>(engine());
        player.scaffold({100, 100}, {80, 60}, file, seconds, [this](bool watched) { endings.push_back(watched); });
        player.audioMixin("tone.ogg");
        player.play();
        return player;
    }

    std::vector<bool> endings;
};

TEST_F(Video, APauseTakesNoTimeAndTheCapEndsIt) {
    engine().mixer.reserveChannels(platform::Mixer::totalChannels);
    brondel::VideoPlayer& player = play("redThenBlue.ogv", 0.3);
    host->step(4);
    EXPECT_GT(host->pixel({100, 100}).r, 0.8f);
    player.pause();
    EXPECT_TRUE(engine().mixer.isChannelPaused(0));
    host->wait(2000);
    player.resume();
    host->step();
    // Five steps were played but four frames elapsed, and the pause adds nothing.
    EXPECT_NEAR(player.info().elapsed, 4 * platform::frameMilliseconds, 0.01);

    host->wait(400);
    EXPECT_THAT(endings, ElementsAre(true));
    EXPECT_EQ(engine().display.root().numChildren(), 0U);
    EXPECT_FALSE(engine().mixer.isChannelActive(0));
}

TEST_F(Video, OneThatIsStoppedOrMissingEndsUnwatchedAndADestroyedOneSaysNothing) {
    play("redThenBlue.ogv").stop();
    play("missing.ogv");
    brondel::VideoPlayer& destroyed = play("redThenBlue.ogv");
    destroyed.stop();
    destroyed.destroy();
    host->wait(50);
    // Endings are reported with a delay, which leaves time to destroy the third player before it
    // can speak.
    EXPECT_THAT(endings, IsEmpty());
    host->wait(100);
    EXPECT_THAT(endings, ElementsAre(false, false));
}

} // namespace
} // namespace test
