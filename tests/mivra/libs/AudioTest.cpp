/*
 * Checks playback by comparing what the Audio member reports for a sound's name with what the
 * mixer does on its channel. All sounds registered by the fixture use the same short file, so one
 * measured length tells how long to wait for any of them to end. Music starts at a volume of 0.5,
 * from which the expected levels follow. Playlists run on the same tracks and therefore share
 * names and channels with sounds played directly.
 */
#include "tests/mivra/libs/FoundationFixture.hpp"

#include "mivra/libs/audio/Audio.hpp"
#include "mivra/libs/audio/Playlist.hpp"

namespace test {
namespace {

using brondel::Playlist;
using enum brondel::SoundType;

class Sounds : public FoundationTest {
protected:
    Sounds() : FoundationTest({.fixtures = {"media"}}) {
        // The channel numbers in the first test depend on this setting: music begins at 1,
        // background at 11 and the rest at 21.
        audio.init({.background = 10});
        for (const char* name : {"a", "b", "c"})
            audio.registerSound(name, {"tone.ogg", Music});
        audio.registerSound("wind", {"tone.ogg", Background});
        audio.registerSound("click", {"tone.ogg"});
        audio.setVolume(0.5f, Music);
        length = platform::Mixer::duration(*audio.load("a"));
    }

    /// What the mixer gives the channel on which a sound plays.
    float heard(std::string_view name) { return mixer.volume(audio.getChannel(name).value()); }

    // Both references bind after the base class has built the engine and before the constructor
    // body uses them. startOn and restart destroy the Foundation behind them, so neither belongs
    // in a test of this class.
    brondel::Audio& audio = Brondel->Audio;
    platform::Mixer& mixer = engine().mixer;
    double length = 0;
};

TEST_F(Sounds, EachTypeKeepsToItsOwnChannels) {
    EXPECT_EQ(audio.play("a")->channel, 1);
    EXPECT_FALSE(audio.play("a"));
    // A name that is already playing is refused, but its handle may start a second copy. Stopping
    // by name below ends both, on channels 1 and 2.
    EXPECT_EQ(audio.play(audio.get("a"))->channel, 2);
    EXPECT_EQ(audio.play("wind")->channel, 11);
    // The last argument lets copies overlap. Twelve clicks fill channels 21 to 32, and the
    // thirteenth finds none free.
    for (int channel = 21; channel <= 32; ++channel)
        EXPECT_EQ(audio.play("click", {}, true)->channel, channel);
    EXPECT_FALSE(audio.play("click", {}, true));

    audio.stop("a");
    EXPECT_EQ(audio.getFreeChannel(Music), 1);
    EXPECT_FALSE(mixer.isChannelActive(2));
    host->wait(length + 50);
    EXPECT_FALSE(audio.isPlaying("click"));
}

TEST_F(Sounds, AFileThatCannotBeLoadedIsReportedOnce) {
    audio.registerSound("gone", {"gone.ogg"});
    EXPECT_FALSE(audio.play("gone") || audio.play("gone") || audio.play("unknown"));
    EXPECT_EQ(host->warnings().size(), 1U);

    // The file exists as theme.mp3 alone, so the request for theme.opus succeeds by trying another
    // extension.
    files().write("theme.mp3", *files().read("tone.ogg"));
    audio.registerSound("theme", {"theme.opus", Music});
    EXPECT_TRUE(audio.play("theme"));
}

TEST_F(Sounds, AFactorScalesTheTypeVolumeUntilThatChanges) {
    audio.setHandleVolume("a", 0.5f);
    audio.play("a", {.volume = 1});
    audio.setVolume(0.5f, Music);
    // The type was set to 0.5 once more, which changes nothing, so the factor still counts: 0.5 *
    // 0.5 = 0.25. The move to 0.6 then applies in full, not as 0.3.
    EXPECT_EQ(heard("a"), 0.25f);
    audio.setVolume(0.6f, Music);
    EXPECT_EQ(heard("a"), 0.6f);

    audio.stop("a");
    audio.play("b", {.volume = 0.25f});
    // A volume given to play is taken as it is, not as 0.25 * 0.6 = 0.15.
    EXPECT_EQ(heard("b"), 0.25f);
}

TEST_F(Sounds, MutingKeepsTheMasterVolume) {
    audio.setVolume(0.8f);
    audio.mute();
    // A second mute must not store the 0 of the first as the volume to return to.
    audio.mute();
    audio.unmute();
    EXPECT_EQ(audio.getVolume(), 0.8f);

    audio.mute();
    audio.setVolume(0.3f);
    EXPECT_EQ(audio.getVolume(), 0);
    audio.unmute();
    EXPECT_EQ(audio.getVolume(), 0.3f);
}

TEST_F(Sounds, AFadeFreesTheNameAtOnceAndTheChannelLater) {
    audio.play("a", {.loops = -1});
    audio.stop("a", 200);
    host->wait(100);
    EXPECT_FALSE(audio.isPlaying("a"));
    // Half of the 200 has passed, so the level is half of 0.5. Once the fade is over the channel
    // gets its 0.5 back for the next sound.
    EXPECT_NEAR(mixer.volume(1), 0.25f, 0.01f);
    host->wait(120);
    EXPECT_FALSE(mixer.isChannelActive(1));
    EXPECT_EQ(mixer.volume(1), 0.5f);
}

TEST_F(Sounds, NewsOfAnEarlierSoundDoesNotTouchTheNextOnItsChannel) {
    audio.play("a");
    audio.stop("a", 100);
    // This cuts the fade short and frees channel 1 for b. The end of the old fade would fall
    // within the wait and must not stop b.
    audio.stop();
    audio.play("b", {.loops = -1});
    host->wait(200);
    EXPECT_EQ(audio.getChannel("b"), 1);
    EXPECT_TRUE(mixer.isChannelActive(1));
}

TEST_F(Sounds, APlaylistRunsRoundAndTellsOfItsFirstTrackOnly) {
    Playlist& playlist = audio.registerPlaylist("list", {"a", "b", "c"});
    int completions = 0;
    playlist.play({.onComplete = [&] { ++completions; }});
    for (const char* track : {"b", "c", "a"})
        ASSERT_TRUE(host->waitUntil([&] { return audio.isPlaying(track); }));
    EXPECT_EQ(completions, 1);
    playlist.previous();
    EXPECT_TRUE(audio.isPlaying("c"));

    playlist.enableRandomMode();
    // A random pick that allowed repeats would slip through twenty rounds on three tracks with a
    // chance of about (2/3)^20, or 0.0003.
    for (int i = 0; i < 20; ++i) {
        const std::optional<int> before = playlist.getTrackIndex();
        playlist.next();
        EXPECT_NE(playlist.getTrackIndex(), before);
    }

    audio.registerPlaylist("list", {}).play();
    host->wait(length + 50);
    EXPECT_FALSE(mixer.isChannelActive(0));
}

TEST_F(Sounds, AFinishedFadeLeavesThePlaylistAlone) {
    Playlist& playlist = audio.registerPlaylist("list", {"a"});
    playlist.play();
    // The track is paused so that it cannot end during the fade, which has to go on all the same.
    audio.pause("a");
    bool isSilenced = false;
    playlist.changeVolume(0, 200, [&] { isSilenced = true; });
    host->wait(100);
    EXPECT_NEAR(heard("a"), 0.25f, 0.01f);
    host->wait(120);
    EXPECT_TRUE(isSilenced);

    playlist.setVolume(0.7f);
    // Two more frames would let a fade that was still at work write its 0 over the new volume.
    host->step(2);
    EXPECT_EQ(heard("a"), 0.7f);
}

TEST_F(Sounds, APlaylistsVolumeReachesOnlyItsOwnTracks) {
    Playlist& playlist = audio.registerPlaylist("list", {"a"});
    playlist.play();
    playlist.stop();
    // b takes the channel that a has left, so the playlist has to go by its tracks and not by
    // channel number.
    audio.play("b");
    playlist.setVolume(0.1f);
    EXPECT_EQ(heard("b"), 0.5f);
}

TEST_F(Sounds, SimultaneousTracksLoopAndStaySilentWhileMuted) {
    Playlist& playlist = audio.registerPlaylist("layers", {"a", "b"});
    playlist.enableSimultaneousMode();
    audio.setHandleVolume("b", 1);
    playlist.mute();
    playlist.mute();
    playlist.resume();
    EXPECT_EQ(heard("a") + heard("b"), 0);
    // After two and a half lengths both tracks must have looped. Reading the volume of one that
    // had ended would throw, as it would have no channel.
    host->wait(2.5 * length);
    EXPECT_EQ(heard("a") + heard("b"), 0);
    playlist.unmute();
    EXPECT_EQ(playlist.getVolume(), 1);

    audio.pause();
    EXPECT_FALSE(playlist.isPlaying());
    audio.resume();
    EXPECT_TRUE(playlist.isPlaying());
}

} // namespace
} // namespace test
