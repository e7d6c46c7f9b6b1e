/*
 * Checks how cues, soundtracks, playlists and looping sounds follow their configuration, by asking
 * the audio manager what is playing and the sound library how loud it is. Each test passes its own
 * audio.cfg to startWith, which fills the audio folders with copies of one tone and restarts the
 * game. Changes of stage, flags and the mute switch then drive the sounds, and the tests step the
 * game to give them time to take effect.
 */
#include "mivra/audio/Audio.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/audio/Audio.hpp"
#include "mivra/libs/terminal/Terminal.hpp"
#include "mivra/messages/Messages.hpp"
#include "tests/mivra/TheatreFixture.hpp"

namespace test {
namespace {

using namespace mivra;
using namespace testing;

class AudioManagerTest : public TheatreFixture {
protected:
    /// Every file is the same short tone. The simulator finds them without a listing.
    void startWith(const std::string& config) {
        start({.system = device::simulator(),
               .fixtures = {"media"},
               .files = {{"game/config/audio.cfg", config},
                         {"game/config/subtitles.cfg", R"({"lines": {"hello": "|Hello.|"}})"}}});
        platform::Files& files = game->engine().files;
        for (const char* name :
             {"sfx/small/tick", "sfx/voice/cough", "voice/hello", "music/a", "music/b", "background/hum"})
            files.write(std::string("game/audio/") + name + ".ogg", *files.read("tone.ogg"));
        // The tones are written through the files of a running game, so a second start is needed
        // for one that has them from the beginning.
        game->restart();
    }

    Audio& audio() { return *core().audio; }
    brondel::Audio& library() { return game->Brondel().Audio; }
};

TEST_F(AudioManagerTest, CuesAreNamedAfterTheirPlaceAndPlayAsTheirType) {
    startWith(R"({"sfx": {"alias": "small/tick.ogg"}})");
    // The name comes from the path below the type's folder: "sfx/voice/cough.ogg" becomes
    // "voice-cough". The folder "voice" inside "sfx" does not make it a voice line.
    EXPECT_EQ(library().getSoundType("voice-cough"), brondel::SoundType::SFX);
    EXPECT_TRUE(audio().play("alias"));

    const auto first = audio().play("small-tick", {.volume = 0.5f});
    const auto second = audio().play("small-tick");
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second);
    // The volume of a channel is its own share times that of its type, so the test holds whatever
    // the type is set to.
    EXPECT_FLOAT_EQ(*library().getVolume(*second), 0.5f * *library().getVolume(brondel::SoundType::SFX));

    // A second play straight after the first is refused, but the line's text is the current one
    // even though the caption was hidden in between.
    EXPECT_TRUE(audio().play("hello"));
    core().messages->hide();
    EXPECT_FALSE(audio().play("hello"));
    EXPECT_EQ(core().messages->getCurrentText(), "Hello.");

    EXPECT_FALSE(audio().play("unheardOf"));
    EXPECT_THAT(game->warnings(), Contains(HasSubstr("unheardOf")));
}

TEST_F(AudioManagerTest, ASoundtrackFadesWithItsStagesAndPlaysItsTracksInTurn) {
    startWith(
        R"({"soundtracks": {"theme": {"tracks": ["a", "b"], "area": "none", "onlyInStages": ["red"], "fadeSpeed": 0.1}}})");
    game->step(3);
    EXPECT_FALSE(audio().isPlaying("a"));
    game->enter("red");
    // Just after the stage is entered the fade has barely begun; by the time "b" takes over, "a"
    // has reached its full volume of 1.
    EXPECT_LT(library().getHandleVolume("a").value(), 0.3);
    EXPECT_TRUE(game->waitUntil([&] { return audio().isPlaying("b"); }));
    EXPECT_EQ(library().getHandleVolume("a"), 1);
    // After the last track the list begins again with the first.
    EXPECT_TRUE(game->waitUntil([&] { return audio().isPlaying("a"); }));

    theatre().changeStage("blue");
    game->step(3);
    // Three steps after leaving "red" the music is still fading; 25 steps later it must be gone.
    // Both tracks are checked, so that a move on to "b" does not pass for silence.
    EXPECT_TRUE(audio().isPlaying("a"));
    game->step(25);
    EXPECT_FALSE(audio().isPlaying("a") || audio().isPlaying("b"));
}

TEST_F(AudioManagerTest, PlaylistsPlayAsTheyAreConfigured) {
    startWith(
        R"({"playlists": {"inTurn": {"sounds": ["a", "b"]}, "together": {"sounds": ["a", "hum"], "simultaneous": true}}})");
    int ends = 0;
    audio().playPlaylist("inTurn", 0.5f, [&] { ++ends; });
    ASSERT_TRUE(audio().isPlaying("a") && !audio().isPlaying("b"));
    EXPECT_FLOAT_EQ(*library().getVolume(*library().getChannel("a")),
                    0.5f * *library().getVolume(brondel::SoundType::Music));
    EXPECT_TRUE(game->waitUntil([&] { return audio().isPlaying("b"); }));
    // The callback has run once when "b" starts, so it belongs to the end of a track and not to
    // the end of the whole list.
    EXPECT_EQ(ends, 1);
    audio().stopPlaylist("inTurn");
    EXPECT_FALSE(audio().isPlaylistPlaying("inTurn") || audio().isPlaying("b"));

    game->Brondel().Terminal.submit("playPlaylist together");
    EXPECT_TRUE(audio().isPlaylistPlaying("together") && audio().isPlaying("a") && audio().isPlaying("hum"));
}

TEST_F(AudioManagerTest, ALoopFollowsItsStagesItsFlagAndTheMuteSwitch) {
    // Both sets want the same cue: "near" in red at half volume until "off" is set, "far" in blue
    // as long as "on" of the stage red is not false.
    startWith(R"({"loopingSounds": {
        "near": {"sounds": ["hum"], "stages": [{"name": "red", "volume": 0.5}], "disableFlag": {"name": "off", "stage": "red"}},
        "far": {"sounds": ["hum"], "stages": [{"name": "blue"}], "disableFlag": {"name": "on", "stage": "red", "value": false}}}})");
    // Steps the game before it looks, as a loop starts and stops with the updates and not at once.
    const auto isHumming = [&] {
        game->step(2);
        return audio().isPlaying("hum");
    };
    audio().mute();
    game->enter("red");
    EXPECT_FALSE(isHumming());
    // The stage was entered while muted, so the loop has to begin on unmuting alone, without
    // another change of stage.
    audio().unmute();
    ASSERT_TRUE(isHumming());
    EXPECT_FLOAT_EQ(*library().getVolume(*library().getChannel("hum")),
                    0.5f * *library().getVolume(brondel::SoundType::Background));
    game->stage().setFlag("off", true);
    EXPECT_FALSE(isHumming());

    game->enter("blue");
    // The flag "on" has not been set yet, and an unset flag counts as false here, which disables
    // "far".
    EXPECT_FALSE(isHumming());
    // Whoever starts it, a looping cue that no set wants here is stopped.
    audio().play("hum");
    EXPECT_FALSE(isHumming());
    // Set for the stage red although the game stands in blue: the flag is looked up on the stage
    // that the configuration names.
    game->stage().setFlag("on", true, "red");
    EXPECT_TRUE(isHumming());
}

} // namespace
} // namespace test
