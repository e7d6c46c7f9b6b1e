#pragma once

#include "mivra/libs/Member.hpp"
#include "mivra/libs/audio/SoundOptions.hpp"
#include "mivra/libs/audio/SoundType.hpp"
#include "platform/audio/Mixer.hpp"

namespace platform {
class Task;
}

namespace brondel {

class Audio;
class Playlist;

/// Sound effects get all the channels that are left.
struct ChannelCounts {
    int music = 5;
    int voice = 5;
    int background = 5;
};

struct SoundDefinition {
    std::string filename;
    /// Effects are decoded once into memory; the other types are streamed.
    SoundType type = SoundType::SFX;
    platform::Directory baseDir = platform::Directory::Resource;
    /// Set on registration.
    std::string name = {};
};

struct Playback {
    /// 0 when the mixer refused the sound.
    int channel = 0;
    platform::SoundHandle handle;
};

/// Sounds that are loaded and unloaded together.
class SoundGroup {
public:
    SoundGroup(Audio& audio, std::vector<std::string> sounds) : _audio(&audio), _sounds(std::move(sounds)) {}

    void load();
    void unload();
    bool isLoaded() const { return _isLoaded; }
    void destroy() { unload(); }

private:
    Audio* _audio;
    std::vector<std::string> _sounds;
    bool _isLoaded = false;
};

/// Plays named sounds, each on the first free channel of its type. Unknown names do nothing; times are in
/// milliseconds; channels count from 1.
class Audio : Member {
public:
    using Type = SoundType;
    using SoundHandle = platform::SoundHandle;

    Audio(Foundation& foundation, platform::Engine& engine);

    void init(ChannelCounts channelCounts = {});

    void registerSound(std::string_view name, SoundDefinition definition, bool loadNow = false);
    const SoundDefinition* getDefinition(std::string_view name) const;
    std::optional<Type> getSoundType(std::string_view name) const;
    bool isFileRegistered(std::string_view filename) const;
    /// Null for a file that cannot be loaded.
    SoundHandle load(std::string_view name);
    void unload(std::string_view name);
    SoundHandle get(std::string_view name) const;
    /// The name under which a sound is loaded, or the empty one; it lets a handle stand wherever a name does.
    std::string getHandleName(const SoundHandle& handle) const;

    void registerGroup(std::string_view name, std::vector<std::string> sounds);
    SoundGroup* getGroup(std::string_view name) { return lookUp(_groups, name); }
    void loadGroup(std::string_view name);
    void unloadGroup(std::string_view name);
    Playlist& registerPlaylist(std::string_view name, std::vector<std::string> sounds);
    Playlist* getPlaylist(std::string_view name) const;

    /// Nothing when the sound is already playing (unless forced), cannot be loaded, or finds no free channel.
    std::optional<Playback> play(std::string_view name, SoundOptions options = {}, bool force = false);
    /// Always starts another instance.
    std::optional<Playback> play(const SoundHandle& handle, SoundOptions options = {});

    /// A sound that is fading out no longer counts as playing.
    void stop(std::string_view name, std::optional<double> fadeTime = {});
    void stop(int channel, std::optional<double> fadeTime = {});
    void stop() { stopAll(); }
    void stopAll(std::optional<double> fadeTime = {});

    /// Without a target: everything, the playlists included.
    void pause();
    void pause(std::string_view name);
    void pause(Type type);
    void pause(int channel);
    void resume();
    void resume(std::string_view name);
    void resume(Type type);
    void resume(int channel);
    bool isPaused() const { return _isPaused; }
    void toggle() { _isPaused ? resume() : pause(); }

    bool isPlaying(std::string_view name) const { return getChannel(name).has_value(); }
    std::optional<int> getChannel(std::string_view name) const;
    std::optional<int> getFreeChannel(Type type) const;
    /// The name of the sound on a channel; empty when it is free.
    std::string_view getActiveSound(int channel) const;
    /// Moves on whenever a channel takes a sound or lets one go, so that a caller can tell that none has.
    unsigned getChannelsRevision() const { return _channelsRevision; }

    /// The master volume. While muted, this is the volume that `unmute` will bring back.
    void setVolume(float volume);
    /// Reaches the sounds of the type that are playing, without their factors.
    void setVolume(float volume, Type type);
    void setVolume(float volume, int channel);
    float getVolume() const;
    /// Nothing until it has been set; sounds then play at 1.
    std::optional<float> getVolume(Type type) const;
    std::optional<float> getVolume(int channel) const;
    /// A factor on the type's volume, for this sound now and whenever it is played again.
    void setHandleVolume(std::string_view name, float factor);
    std::optional<float> getHandleVolume(std::string_view name) const;

    void mute();
    void unmute();
    bool isMuted() const { return _volumeAtMute.has_value(); }
    void toggleMute() { isMuted() ? unmute() : mute(); }

private:
    struct Sound {
        SoundDefinition definition;
        SoundHandle handle;
        bool hasFailedToLoad = false;
    };

    struct Channel {
        Type type = Type::SFX;
        std::string sound;
        std::optional<float> volume;
        /// Tells the end of this sound from the late news of an earlier one.
        unsigned playCount = 0;
        Owned<platform::Task> volumeRestore;
    };

    static constexpr int channelCount = platform::Mixer::totalChannels;

    static bool isChannel(int number) { return number >= 1 && number <= channelCount; }
    Channel& channelAt(int number) { return _channels[static_cast<std::size_t>(number - 1)]; }
    const Channel& channelAt(int number) const { return _channels[static_cast<std::size_t>(number - 1)]; }
    void dealChannels(ChannelCounts counts);
    SoundHandle open(const SoundDefinition& definition) const;
    float startingVolume(const SoundDefinition& definition, std::optional<float> requested) const;
    void fadeOut(int channel, double time);
    void system(const platform::SystemEvent& event);

    Named<Sound> _sounds;
    Named<float> _factors;
    Named<SoundGroup> _groups;
    Named<Owned<Playlist>> _playlists;
    std::vector<std::string> _playlistsToResume;
    std::array<Channel, channelCount> _channels;
    std::map<Type, float> _typeVolumes;
    std::optional<float> _volumeAtMute;
    unsigned _channelsRevision = 0;
    bool _isPaused = false;
    Subscription _systemEvents;
};

} // namespace brondel
