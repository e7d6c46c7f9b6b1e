#pragma once

#include "mivra/core/Manager.hpp"
#include "mivra/libs/audio/SoundOptions.hpp"

namespace mivra {

class LoopingSounds;
class Soundtrack;

/// Plays sounds by cue name, and runs the soundtracks and the stages' looping sounds by itself.
///
/// A file's cue is its path below its type's folder, with dashes: "game/audio/sfx/generic/beep.ogg" is "generic-beep".
class Audio final : public Manager {
public:
    struct LoopDecision {
        bool isWanted = false;
        float volume = 0;
    };

    explicit Audio(const Context& context);
    ~Audio() override;

    void postInit() override;
    void update(float dt) override;

    /// Gives the channel. A sound effect that is playing starts once more; any other cue plays on. A `volume` stays
    /// with the cue for later plays.
    std::optional<int> play(std::string_view cue, brondel::SoundOptions options = {});
    void play(const std::vector<std::string>& cues, const brondel::SoundOptions& options = {});
    void stop(std::string_view cue, std::optional<double> fadeTime = {});
    void stopAll();
    bool isPlaying(std::string_view cue) const;

    void mute();
    void unmute();
    void toggleMute();
    bool isMuted() const;

    void playPlaylist(std::string_view name, std::optional<float> volume = {}, std::function<void()> onComplete = {});
    void stopPlaylist(std::string_view name);
    bool isPlaylistPlaying(std::string_view name) const;

    /// Both speak of the current stage unless another is named.
    LoopDecision shouldLoopingSoundBePlayingInStage(std::string_view key, std::string_view stageName = {}) const;
    bool shouldSoundBePlayingInStage(std::string_view cue, std::string_view stageName = {}) const;

    /// In frames since the start.
    std::int64_t getTime() const { return _frames; }
    std::int64_t getPlaylistTime(std::string_view /*name*/) const { return _frames; }

private:
    void registerCues(const Value& config);
    void registerPlaylists(const Value& playlists);
    void applyVolumeSettings();
    void warnOfUnknownCues(const std::vector<std::string>& cues) const;

    Value _subtitles;
    std::vector<std::unique_ptr<Soundtrack>> _soundtracks;
    std::unique_ptr<LoopingSounds> _loopingSounds;
    std::int64_t _frames = 0;
};

} // namespace mivra
