#pragma once

#include "mivra/libs/Member.hpp"

namespace brondel {

struct PlaylistOptions {
    std::optional<float> volume = {};
    /// Called when a track that this call started has run to its end.
    std::function<void()> onComplete = {};
};

/// Sounds that play as one: in order, at random, or all together and looping. Tracks count from 1.
class Playlist final : public platform::Object, Member {
public:
    Playlist(Foundation& foundation, platform::Engine& engine, std::vector<std::string> sounds);

    void play(PlaylistOptions options = {});
    void pause();
    void resume();
    void stop();
    void toggle() { _isPaused ? resume() : pause(); }
    /// True from the start, and until the first `resume`.
    bool isPaused() const { return _isPaused; }
    bool isPlaying() const { return _isPlaying; }

    void next() { skip(1); }
    void previous() { skip(-1); }
    /// Wraps round at both ends.
    void incrementTrackIndex(int step = 1);
    void setTrackIndex(int index) { _current = index; }
    std::optional<int> getTrackIndex() const { return _current; }
    void shuffle();
    /// Draws an index other than the current one, where there is another.
    int random();

    void enableRandomMode() { _isRandom = true; }
    void disableRandomMode() { _isRandom = false; }
    bool isRandomModeEnabled() const { return _isRandom; }
    void enableSimultaneousMode() { _isSimultaneous = true; }
    void disableSimultaneousMode() { _isSimultaneous = false; }
    bool isSimultaneousModeEnabled() const { return _isSimultaneous; }

    void setVolume(float volume);
    float getVolume() const { return _volume; }
    /// Fades over so many milliseconds. `onDone` is called only after a fade to silence.
    void changeVolume(float target, double time, std::function<void()> onDone = {});
    void cancelVolumeChange() { _fade.reset(); }
    void mute();
    void unmute();
    bool isMuted() const { return _volumeAtMute.has_value(); }
    void toggleMute() { isMuted() ? unmute() : mute(); }

private:
    struct Fade {
        float from = 0;
        float to = 0;
        float typeVolume = 1;
        double start = 0;
        double time = 0;
        std::function<void()> onDone;
        Subscription frames;
    };

    void onDestroy() override { cancelVolumeChange(); }
    int trackCount() const { return static_cast<int>(_sounds.size()); }
    /// The current track, or all of them in simultaneous mode.
    std::vector<std::string> activeTracks() const;
    void skip(int step);
    void start(const std::string& track, float volume, bool force = false);
    void onTrackCompleted(const std::string& track);
    /// Takes the volume, and gives it times the factor to the channels on which the tracks are playing.
    void applyVolume(float volume, float factor);
    std::optional<float> typeVolumeOf(std::string_view track) const;
    float trackVolume(std::string_view track) const { return _volume * typeVolumeOf(track).value_or(1); }
    void enterFrame(const platform::FrameEvent& event);

    std::vector<std::string> _sounds;
    std::optional<int> _current;
    /// Where each track last started.
    Named<int> _channels;
    std::function<void()> _onComplete;
    float _volume = 1;
    std::optional<float> _volumeAtMute;
    std::optional<Fade> _fade;
    bool _isPaused = true;
    bool _isPlaying = false;
    bool _isRandom = false;
    bool _isSimultaneous = false;
};

} // namespace brondel
