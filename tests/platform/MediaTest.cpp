/*
 * Checks sound and video by their output: samples captured from the mixer and pixels read from the
 * screen. Capturing and stepping go hand in hand, one frame's worth of samples to one engine
 * frame, so that fades and completions line up with the sound. The remaining tests do without
 * captured sound and watch completion times, phases and the log.
 */
#include "platform/display/Display.hpp"
#include "platform/video/Video.hpp"
#include "tests/support/HeadlessEngine.hpp"

#include <gmock/gmock.h>

#include <thread>

namespace platform {
namespace {

using testing::ElementsAre;

/// The fixture is half a second of 440 Hz.
struct MixerTest : testing::Test {
    test::HeadlessEngine engine{{.fixtures = {"media"}, .sound = Mixer::Output::Capture}};
    // Members are initialised in order of declaration, so the engine has to come before this
    // reference into it.
    Mixer& mixer = engine->mixer;

    struct Heard {
        float peak = 0;
        double hertz = 0;
    };

    Heard listen(int frames) {
        Heard heard;
        float previous = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const std::vector<float> samples = mixer.capture(Mixer::captureRate / framesPerSecond);
            // Samples are interleaved in pairs, so a step of 2 follows one channel.
            for (std::size_t i = 0; i < samples.size(); i += 2) {
                heard.peak = std::max(heard.peak, samples[i]);
                // A rise through zero marks one period and adds the inverse of the listening time.
                // Over 20 frames at 60 a second that is 3 Hz, so about 147 rises make 440.
                if (std::exchange(previous, samples[i]) < 0 && samples[i] >= 0)
                    heard.hertz += double(framesPerSecond) / frames;
            }
            engine.step();
        }
        return heard;
    }
};

TEST_F(MixerTest, VolumePitchAndPauseReachTheSamples) {
    const int channel = mixer.play(mixer.loadSound("tone.ogg"), {.loops = -1});
    const Heard plain = listen(20);
    EXPECT_GT(plain.peak, 0.1);
    EXPECT_NEAR(plain.hertz, 440, 10);

    mixer.setVolume(channel, 0.5f);
    mixer.setMasterVolume(0.5f);
    mixer.setPitch(channel, 2);
    // These two frames are thrown away so that the change has settled before it is measured.
    listen(2);
    const Heard changed = listen(20);
    // The channel's 0.5 times the master's 0.5 leaves a quarter of the peak.
    EXPECT_NEAR(changed.peak, plain.peak / 4, 0.02);
    EXPECT_NEAR(changed.hertz, 880, 20);

    mixer.pause(channel);
    listen(2);
    EXPECT_LT(listen(5).peak, 0.001);
    mixer.resume(channel);
    EXPECT_GT(listen(5).peak, 0.02);
}

TEST_F(MixerTest, AStreamLoopsWithoutGapsUntilItIsFadedOut) {
    std::optional<bool> completed;
    mixer.play(mixer.loadStream("tone.ogg"), {.channel = 3, .loops = -1, .onComplete = [&](bool c) { completed = c; }});
    // 240 frames are 4 s, or eight passes of the tone, so gaps at the seams would lower the count
    // of rises.
    const Heard looping = listen(240);
    EXPECT_NEAR(looping.hertz, 440, 3);

    mixer.fadeOut(3, 500);
    listen(15);
    // After 15 frames 250 of the 500 ms have passed, hence half the peak.
    EXPECT_NEAR(listen(1).peak, looping.peak / 2, 0.04);
    listen(16);
    // false says that the sound was stopped before its end, while an empty optional would mean
    // that the callback never ran.
    EXPECT_EQ(completed, false);
    EXPECT_LT(listen(5).peak, 0.001);
}

TEST_F(MixerTest, AStreamSoundsTheSameInEveryRunAndWhenStartedAgain) {
    // A rising tone, so that any piece out of place is heard. It has the mixer's rate, so the copy is exact.
    constexpr std::size_t length = 30'870;
    const SoundHandle sweep = mixer.loadStream("sweep.ogg");
    const auto hear = [&](std::size_t count) {
        // Time for the decode of the whole sound, so that the voice turns from its file to memory in the middle of a
        // run.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        std::vector<float> heard;
        while (heard.size() < count) {
            const std::vector<float> samples = mixer.capture(Mixer::captureRate / framesPerSecond);
            for (std::size_t i = 0; i < samples.size(); i += 2)
                heard.push_back(samples[i]);
            engine.step();
        }
        return heard;
    };

    std::optional<bool> completed;
    mixer.play(sweep, {.channel = 3, .loops = 2, .onComplete = [&](bool c) { completed = c; }});
    // loops counts the repeats, so 2 gives three runs. The extra quarter of a second captures the
    // silence behind them.
    const std::vector<float> runs = hear(3 * length + Mixer::captureRate / 4);
    EXPECT_EQ(completed, true);
    mixer.play(sweep, {.channel = 3});
    const std::vector<float> again = hear(length);

    float firstPeak = 0;
    float largestDifference = 0;
    for (std::size_t i = 0; i < length; ++i) {
        // The first run is the reference for the other two and for the fresh start. Its peak is
        // checked as well, because silence would match silence.
        firstPeak = std::max(firstPeak, runs[i]);
        for (const float later : {runs[length + i], runs[2 * length + i], again[i]})
            largestDifference = std::max(largestDifference, std::abs(later - runs[i]));
    }
    EXPECT_GT(firstPeak, 0.1);
    EXPECT_LT(largestDifference, 1e-4);
    EXPECT_LT(*std::ranges::max_element(std::span(runs).subspan(3 * length)), 0.001);
}

TEST(Mixer, CompletionsArriveOnTimeWithoutASoundDevice) {
    test::HeadlessEngine engine({.fixtures = {"media"}});
    double endedAt = 0;
    engine->mixer.reserveChannels(4);
    const PlayOptions thriceAtDoubleSpeed{
        .loops = 2, .pitch = 2, .onComplete = [&](bool) { endedAt = engine->clock.now(); }};
    // With four channels reserved, the first one handed out is 5.
    EXPECT_EQ(engine->mixer.play(engine->mixer.loadSound("tone.ogg"), thriceAtDoubleSpeed), 5);
    engine.wait(2000);
    // Three runs of 500 ms at double speed take 3 * 500 / 2 = 750 ms, give or take a frame.
    EXPECT_NEAR(endedAt, 750, frameMilliseconds);
}

TEST(Mixer, ABadSoundIsLoggedByName) {
    test::HeadlessEngine engine;
    engine->files.write("noise.ogg", "OggS and then nonsense");
    for (const char* name : {"noise.ogg", "missing.ogg"}) {
        // loadSound returns a handle even for a bad file. The failure shows in play, whose 0
        // stands for no channel.
        EXPECT_EQ(engine->mixer.play(engine->mixer.loadSound(name)), 0);
        EXPECT_TRUE(engine.hasLogged(name));
    }
}

struct VideoTest : testing::Test {
    test::HeadlessEngine engine{{.fixtures = {"media"}}};
    Video& video = engine->display.add<Video>(engine.engine(), Size{200, 200});
    std::vector<Video::Phase> phases;
    Subscription subscription = video.changed.subscribe([this](Video::Phase phase) { phases.push_back(phase); });
};

TEST_F(VideoTest, ShowsItsFramesInTimeAndEnds) {
    video.load("redThenBlue.ogv");
    video.play();
    engine.wait(400);
    EXPECT_GT(engine.pixel({50, 50}).r, 0.95);
    engine.wait(400);
    // The clip turns from red to blue between 400 and 800 ms and ends by 1100 ms. Comparing with
    // 0.95 rather than 1 leaves room for colours that video coding shifts a little.
    EXPECT_GT(engine.pixel({50, 50}).b, 0.95);
    EXPECT_THAT(phases, ElementsAre(Video::Phase::Ready));
    engine.wait(300);
    EXPECT_THAT(phases, ElementsAre(Video::Phase::Ready, Video::Phase::Ended));
}

TEST_F(VideoTest, ADamagedFileEndsRatherThanHangs) {
    engine->files.write("cut.ogv", engine->files.read("redThenBlue.ogv")->substr(0, 200));
    video.load("cut.ogv");
    engine.step(5);
    // Ended follows Failed even though play was not called, so code that waits for Ended can move
    // on.
    EXPECT_THAT(phases, ElementsAre(Video::Phase::Failed, Video::Phase::Ended));
    EXPECT_TRUE(engine.hasLogged("cut.ogv"));
}

} // namespace
} // namespace platform
