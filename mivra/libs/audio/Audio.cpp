/*
 * Plays registered sounds by name on a fixed set of mixer channels, numbered from 1 and dealt out
 * among the sound types. A sound is registered first, opened on its first load or play, and then
 * put on a free channel of its type. Each channel remembers the name of its sound, and that name,
 * not the mixer, decides what stop, pause and volume calls by name reach. Whether a channel is
 * free is asked of the mixer instead. The revision counter goes up whenever these names may have
 * changed.
 */
#include "mivra/libs/audio/Audio.hpp"

#include "mivra/libs/audio/Playlist.hpp"
#include "mivra/libs/device/Device.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/files/Files.hpp"
#include "platform/time/Scheduler.hpp"

#include <algorithm>

namespace brondel {

void SoundGroup::load() {
    _isLoaded = true;
    for (const std::string& sound : _sounds)
        _audio->load(sound);
}

// Unloading also stops each sound. Nothing counts users, so a sound shared with another group is
// unloaded for that group too.
void SoundGroup::unload() {
    _isLoaded = false;
    for (const std::string& sound : _sounds)
        _audio->unload(sound);
}

// Gives each channel a type before init() deals them again with the real counts.
Audio::Audio(Foundation& foundation, platform::Engine& engine) : Member(foundation, engine) {
    dealChannels({});
}

void Audio::init(ChannelCounts channelCounts) {
    dealChannels(channelCounts);
    engine.mixer.reserveChannels(channelCount);
    _systemEvents = engine.events.on(this, &Audio::system);
}

void Audio::registerSound(std::string_view name, SoundDefinition definition, bool loadNow) {
    // Keeps the definition's name equal to its key, because startingVolume() looks up the volume
    // factor by it.
    definition.name = name;
    if (definition.type == Type::SFX)
        std::ranges::replace(definition.filename, '\\', '/');
    // Registering a name again replaces the whole entry, including its handle and failure mark, so
    // the next load opens the file anew.
    _sounds[std::string(name)] = {std::move(definition)};
    if (loadNow)
        load(name);
}

const SoundDefinition* Audio::getDefinition(std::string_view name) const {
    const Sound* sound = lookUp(_sounds, name);
    return sound ? &sound->definition : nullptr;
}

std::optional<SoundType> Audio::getSoundType(std::string_view name) const {
    const SoundDefinition* definition = getDefinition(name);
    return definition ? std::optional(definition->type) : std::nullopt;
}

bool Audio::isFileRegistered(std::string_view filename) const {
    return std::ranges::any_of(_sounds,
                               [&](const auto& entry) { return entry.second.definition.filename == filename; });
}

Audio::SoundHandle Audio::load(std::string_view name) {
    Sound* sound = lookUp(_sounds, name);
    // A soundtrack asks every frame for as long as it is silent, so a bad file is tried only once.
    if (sound && !sound->handle && !sound->hasFailedToLoad) {
        sound->handle = open(sound->definition);
        sound->hasFailedToLoad = !sound->handle;
    }
    return get(name);
}

void Audio::unload(std::string_view name) {
    if (Sound* sound = lookUp(_sounds, name)) {
        stop(name);
        sound->handle.reset();
        // Clearing the mark lets a later load try a bad file once more.
        sound->hasFailedToLoad = false;
    }
}

Audio::SoundHandle Audio::get(std::string_view name) const {
    const Sound* sound = lookUp(_sounds, name);
    return sound ? sound->handle : nullptr;
}

std::string Audio::getHandleName(const SoundHandle& handle) const {
    for (const auto& [name, sound] : _sounds)
        if (handle && sound.handle == handle)
            return name;
    return {};
}

void Audio::registerGroup(std::string_view name, std::vector<std::string> sounds) {
    _groups.insert_or_assign(std::string(name), SoundGroup(*this, std::move(sounds)));
}

void Audio::loadGroup(std::string_view name) {
    if (SoundGroup* group = getGroup(name))
        group->load();
}

void Audio::unloadGroup(std::string_view name) {
    if (SoundGroup* group = getGroup(name))
        group->unload();
}

Playlist& Audio::registerPlaylist(std::string_view name, std::vector<std::string> sounds) {
    return *(_playlists[std::string(name)] = engine.lifetimes.make<Playlist>(Brondel, engine, std::move(sounds)));
}

Playlist* Audio::getPlaylist(std::string_view name) const {
    const Owned<Playlist>* playlist = lookUp(_playlists, name);
    return playlist ? playlist->get() : nullptr;
}

// Returns nothing for an unknown name, for a sound already playing unless forced, and when there
// is no handle or no free channel of its type. If the mixer refuses the sound, a Playback still
// comes back, holding the mixer's result of 0 or less, so callers must look at that number.
std::optional<Playback> Audio::play(std::string_view name, SoundOptions options, bool force) {
    const SoundDefinition* definition = getDefinition(name);
    if (!definition || (!force && isPlaying(name)))
        return std::nullopt;
    const SoundHandle handle = load(name);
    const std::optional<int> number = getFreeChannel(definition->type);
    if (!handle || !number)
        return std::nullopt;

    Channel& channel = channelAt(*number);
    // A fade-out on this channel may still have its timer pending, which would stop the new sound
    // and put back the old volume.
    channel.volumeRestore.reset();
    // Before the start, or the first moment would sound at the volume of the channel's last sound.
    setVolume(startingVolume(*definition, options.volume), *number);

    // The count tells this play from later ones on the same channel. If this is play 4 and play 5
    // has begun before its end is reported, the name of play 5 is left alone, but the caller's
    // onComplete still runs. The channel is captured by reference, so the channels must not move
    // in memory.
    auto onEnd = [this, &channel, playCount = ++channel.playCount,
                  then = std::move(options.onComplete)](bool completed) {
        if (channel.playCount == playCount) {
            channel.sound.clear();
            ++_channelsRevision;
        }
        if (then)
            then(completed);
    };
    const int started =
        engine.mixer.play(handle, {*number, options.loops, options.pitch, options.fadeIn, std::move(onEnd)});
    if (started > 0) {
        channel.sound = name;
    } else {
        // A sound that the mixer refuses is not trusted to play anywhere.
        channel.sound.clear();
        for (Channel& other : _channels)
            if (other.sound == name)
                other.sound.clear();
    }
    ++_channelsRevision;
    return Playback{started, handle};
}

// Always forced, so one sound can run on several channels at once.
std::optional<Playback> Audio::play(const SoundHandle& handle, SoundOptions options) {
    return play(getHandleName(handle), std::move(options), true);
}

void Audio::stop(std::string_view name, std::optional<double> fadeTime) {
    // The name may be a view of a channel's own string, as getActiveSound() returns, and stopping
    // that channel clears it. The loop needs a copy to go on searching, and ends because each stop
    // removes one match.
    const std::string stopped(name);
    while (const std::optional<int> channel = getChannel(stopped))
        stop(*channel, fadeTime);
}

void Audio::stop(int channel, std::optional<double> fadeTime) {
    if (!isChannel(channel))
        return;
    if (fadeTime && engine.mixer.isChannelActive(channel))
        fadeOut(channel, *fadeTime);
    else
        engine.mixer.stop(channel);
    // The name goes at once, even while a fade is still heard, so the sound no longer counts as
    // playing. The channel stays taken until the mixer reports it inactive.
    channelAt(channel).sound.clear();
    ++_channelsRevision;
}

void Audio::stopAll(std::optional<double> fadeTime) {
    for (int channel = 1; channel <= channelCount; ++channel)
        stop(channel, fadeTime);
}

void Audio::pause() {
    for (const auto& [name, playlist] : _playlists) {
        // Only playlists that this call pauses are noted, so one that was paused before stays
        // paused after resume().
        if (playlist && playlist->isPlaying() && !playlist->isPaused()) {
            playlist->pause();
            _playlistsToResume.push_back(name);
        }
    }
    _isPaused = true;
    engine.mixer.pause();
}

void Audio::pause(std::string_view name) {
    // Channels start at 1, so the 0 for a sound that is not playing has no effect.
    pause(getChannel(name).value_or(0));
}

void Audio::pause(Type type) {
    for (int channel = 1; channel <= channelCount; ++channel)
        if (channelAt(channel).type == type)
            pause(channel);
}

void Audio::pause(int channel) {
    if (isChannel(channel))
        engine.mixer.pause(channel);
}

void Audio::resume() {
    // Taking the list empties it, so a second resume() restarts nothing. Playlists are kept by
    // name and looked up again, in case one has been replaced meanwhile.
    for (const std::string& name : std::exchange(_playlistsToResume, {}))
        if (Playlist* playlist = getPlaylist(name))
            playlist->resume();
    _isPaused = false;
    engine.mixer.resume();
}

void Audio::resume(std::string_view name) {
    resume(getChannel(name).value_or(0));
}

void Audio::resume(Type type) {
    for (int channel = 1; channel <= channelCount; ++channel)
        if (channelAt(channel).type == type)
            resume(channel);
}

void Audio::resume(int channel) {
    if (isChannel(channel))
        engine.mixer.resume(channel);
}

std::optional<int> Audio::getChannel(std::string_view name) const {
    // Idle channels have an empty name, so an empty search would otherwise match the first of
    // them.
    for (int channel = 1; channel <= channelCount && !name.empty(); ++channel)
        if (channelAt(channel).sound == name)
            return channel;
    return std::nullopt;
}

std::optional<int> Audio::getFreeChannel(Type type) const {
    for (int channel = 1; channel <= channelCount; ++channel)
        if (channelAt(channel).type == type && !engine.mixer.isChannelActive(channel))
            return channel;
    return std::nullopt;
}

// The view points into the channel's string and holds only until that channel's sound changes.
std::string_view Audio::getActiveSound(int channel) const {
    return isChannel(channel) ? channelAt(channel).sound : std::string_view();
}

// While muted, the new master volume is only stored, and unmute() applies it.
void Audio::setVolume(float volume) {
    if (isMuted())
        _volumeAtMute = volume;
    else
        engine.mixer.setMasterVolume(volume);
}

void Audio::setVolume(float volume, Type type) {
    // An unchanged volume is skipped, except 0, which is applied again. Idle channels need no
    // update, as play() sets their volume before each start.
    if (getVolume(type) == volume && volume != 0)
        return;
    _typeVolumes[type] = volume;
    for (int channel = 1; channel <= channelCount; ++channel)
        if (channelAt(channel).type == type && !channelAt(channel).sound.empty())
            setVolume(volume, channel);
}

void Audio::setVolume(float volume, int channel) {
    if (!isChannel(channel))
        return;
    channelAt(channel).volume = volume;
    // The mixer is told only of a real change, because setting a volume ends a running fade.
    if (engine.mixer.volume(channel) != volume)
        engine.mixer.setVolume(channel, volume);
}

float Audio::getVolume() const {
    return engine.mixer.masterVolume();
}

std::optional<float> Audio::getVolume(Type type) const {
    const float* volume = lookUp(_typeVolumes, type);
    return volume ? std::optional(*volume) : std::nullopt;
}

std::optional<float> Audio::getVolume(int channel) const {
    return isChannel(channel) ? channelAt(channel).volume : std::nullopt;
}

void Audio::setHandleVolume(std::string_view name, float factor) {
    _factors[std::string(name)] = factor;
    // A channel carries a name only after play() has found its definition, so the pointer is not
    // null here.
    if (const std::optional<int> channel = getChannel(name))
        setVolume(startingVolume(*getDefinition(name), {}), *channel);
}

std::optional<float> Audio::getHandleVolume(std::string_view name) const {
    const float* factor = lookUp(_factors, name);
    return factor ? std::optional(*factor) : std::nullopt;
}

void Audio::mute() {
    // A second mute would otherwise store 0 as the volume to return to.
    if (isMuted())
        return;
    _volumeAtMute = getVolume();
    engine.mixer.setMasterVolume(0);
}

void Audio::unmute() {
    // The stored volume must be emptied first, or setVolume() would take the sound as still muted
    // and store it again.
    if (const std::optional<float> volume = std::exchange(_volumeAtMute, std::nullopt))
        setVolume(*volume);
}

// Deals in the order music, voice, background, and leaves the rest to effects. With counts 2, 3
// and 4, channels 1 to 2 are music, 3 to 5 voice, 6 to 9 background, and those from 10 on effects.
void Audio::dealChannels(ChannelCounts counts) {
    for (int channel = 1; channel <= channelCount; ++channel)
        channelAt(channel).type = channel <= counts.music                                      ? Type::Music
                                  : channel <= counts.music + counts.voice                     ? Type::Voice
                                  : channel <= counts.music + counts.voice + counts.background ? Type::Background
                                                                                               : Type::SFX;
}

/// The console prefers Opus to MP3, and every other device MP3 to Opus.
Audio::SoundHandle Audio::open(const SoundDefinition& definition) const {
    const auto openFile = [&](const platform::Path& file) {
        return definition.type == Type::SFX ? engine.mixer.loadSound(file) : engine.mixer.loadStream(file);
    };
    const bool isOnConsole = Brondel.Device.isNintendoSwitch() && Brondel.Device.isReal();
    const std::string_view shunned = isOnConsole ? ".mp3" : ".opus";

    // On the console "theme.mp3" is first tried as "theme.opus". If that file is missing or does
    // not open, the file named in the definition is used after all.
    if (const std::size_t at = definition.filename.find(shunned); at != std::string::npos) {
        platform::Path preferred(definition.filename, definition.baseDir);
        preferred.name.replace(at, shunned.size(), isOnConsole ? ".opus" : ".mp3");
        if (SoundHandle handle = engine.files.exists(preferred) ? openFile(preferred) : nullptr)
            return handle;
    }
    return openFile({definition.filename, definition.baseDir});
}

// A factor set for the sound overrides the requested volume: with a type volume of 0.5 and a
// factor of 0.5 the result is 0.25, whatever was asked. Without a factor the request counts, and
// without a request the type volume, or 1 if none was set.
float Audio::startingVolume(const SoundDefinition& definition, std::optional<float> requested) const {
    if (isMuted())
        return 0;
    const float typeVolume = getVolume(definition.type).value_or(1);
    const std::optional<float> factor = getHandleVolume(definition.name);
    return factor ? typeVolume * *factor : requested.value_or(typeVolume);
}

void Audio::fadeOut(int channel, double time) {
    // Read before the fade starts, so that the timer can give the channel back its full volume for
    // the next sound.
    const float volume = getVolume(channel).value_or(engine.mixer.volume(channel));
    engine.mixer.fadeOut(channel, time);
    channelAt(channel).volumeRestore = engine.scheduler.performWithDelay(time, [this, channel, volume] {
        // Setting a volume ends a fade, so one that is a moment late must not be left to play on.
        engine.mixer.stop(channel);
        engine.mixer.setVolume(channel, volume);
    });
}

void Audio::system(const platform::SystemEvent& event) {
    if (event != platform::SystemEvent::Exit)
        return;
    // Sounds are stopped before their handles are released.
    stop();
    for (auto& [name, sound] : _sounds)
        sound.handle.reset();
}

} // namespace brondel
