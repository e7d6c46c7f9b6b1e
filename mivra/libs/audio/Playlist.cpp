/*
 * Plays a list of named sounds through Brondel.Audio, one track at a time or all together. Control
 * runs in a loop: `play` hands the active tracks to `start`, whose completion callback reaches
 * `onTrackCompleted`, which restarts the track or moves on through `skip`. `_channels` remembers
 * where each track started, so that later volume changes can find it. A fade advances once per
 * frame event and shares `applyVolume` with the direct setters, so muting affects both in the same
 * way.
 */
#include "mivra/libs/audio/Playlist.hpp"

#include "mivra/libs/audio/Audio.hpp"
#include "mivra/libs/maths/Maths.hpp"
#include "mivra/libs/random/Random.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/time/Clock.hpp"

namespace brondel {

Playlist::Playlist(Foundation& foundation, platform::Engine& engine, std::vector<std::string> sounds)
    : Member(foundation, engine), _sounds(std::move(sounds)) {}

void Playlist::play(PlaylistOptions options) {
    cancelVolumeChange();
    _isPlaying = true;
    if (options.volume)
        setVolume(*options.volume);
    // The index survives `stop`, so playing again restarts the same track. Only a playlist without
    // an index picks one here.
    if (!_current)
        _current = _isRandom ? random() : 1;
    // Must come before the tracks start, because `start` copies the callback into each track's own
    // completion handler.
    _onComplete = std::move(options.onComplete);
    for (const std::string& track : activeTracks())
        start(track, trackVolume(track));
}

void Playlist::pause() {
    for (const std::string& track : activeTracks())
        Brondel.Audio.pause(track);
    _isPaused = true;
    _isPlaying = false;
}

void Playlist::resume() {
    for (const std::string& track : activeTracks()) {
        Brondel.Audio.resume(track);
        // `Audio::play` turns down a sound that is already playing unless forced, so this starts
        // only the tracks that the resume did not bring back.
        if (_isSimultaneous)
            start(track, _volume);
    }
    _isPaused = false;
    _isPlaying = true;
}

void Playlist::stop() {
    for (const std::string& track : activeTracks())
        Brondel.Audio.stop(track);
    _isPlaying = false;
}

void Playlist::incrementTrackIndex(int step) {
    // No index counts as 0. With three tracks, 3 + 1 = 4 wraps to 1, and 1 - 1 = 0 wraps to 3.
    const int index = _current.value_or(0) + step;
    _current = index > trackCount() ? 1 : index < 1 ? trackCount() : index;
}

void Playlist::shuffle() {
    // Swaps each position, from the last down, with a random one at or before it. `_current` stays
    // as it is, so it may name a different track afterwards.
    for (int position = trackCount(); position >= 2; --position)
        std::iter_swap(_sounds.begin() + position - 1, _sounds.begin() + Brondel.Random.inRange(1, position) - 1);
}

int Playlist::random() {
    // Without this exit the loop below could never find another index for a single track. An empty
    // list gives 0, which `activeTracks` treats as no track.
    if (trackCount() <= 1)
        return trackCount();
    while (true)
        if (const int index = Brondel.Random.inRange(1, trackCount()); index != _current)
            return index;
}

void Playlist::setVolume(float volume) {
    if (volume != _volumeAtMute.value_or(_volume))
        applyVolume(volume, 1);
}

void Playlist::changeVolume(float target, double time, std::function<void()> onDone) {
    // One fade at a time: the earlier one is dropped without its `onDone`.
    cancelVolumeChange();
    const std::vector<std::string> tracks = _current ? activeTracks() : std::vector<std::string>();
    // Without a chosen track, or while its type has no volume set, no fade begins and `onDone` is
    // not kept.
    if (const std::optional<float> typeVolume = tracks.empty() ? std::nullopt : typeVolumeOf(tracks.front()))
        _fade = Fade{.from = _volumeAtMute.value_or(_volume),
                     .to = target,
                     .typeVolume = *typeVolume,
                     .start = engine.clock.now(),
                     .time = time,
                     .onDone = std::move(onDone),
                     .frames = engine.events.on(this, &Playlist::enterFrame)};
}

void Playlist::mute() {
    if (isMuted())
        return;
    const float volume = _volume;
    // Silence has to reach the channels before `_volumeAtMute` is set. From then on `applyVolume`
    // only stores what it is given.
    setVolume(0);
    _volumeAtMute = volume;
}

void Playlist::unmute() {
    // Clears the mute first, so that `setVolume` compares with the silent `_volume` and reaches
    // the channels again.
    if (const std::optional<float> volume = std::exchange(_volumeAtMute, std::nullopt))
        setVolume(*volume);
}

std::vector<std::string> Playlist::activeTracks() const {
    if (_isSimultaneous)
        return _sounds;
    // An empty optional compares as less than 1, so a playlist without an index ends up with no
    // tracks.
    if (_current >= 1 && _current <= trackCount())
        return {_sounds[static_cast<std::size_t>(*_current - 1)]};
    return {};
}

void Playlist::skip(int step) {
    // A stopped sound reports false to its callback, so stopping here does not trigger a second
    // advance.
    stop();
    if (_isRandom)
        _current = random();
    else
        incrementTrackIndex(step);
    play();
}

void Playlist::start(const std::string& track, float volume, bool force) {
    // Holds its own copy of the caller's callback, since a later `play` replaces `_onComplete`.
    // The handle is tested after that call, which may have destroyed the playlist.
    const auto onEnd = [playlist = Handle<Playlist>(*this), track, tellCaller = _onComplete](bool completed) {
        if (completed && tellCaller)
            tellCaller();
        if (completed && playlist)
            playlist->onTrackCompleted(track);
    };
    const std::optional<Playback> playback = Brondel.Audio.play(track, {.volume = volume, .onComplete = onEnd}, force);
    if (!playback || playback->channel == 0)
        return;
    _channels[track] = playback->channel;
    // A track's own factor wins over the volume that was asked for.
    if (isMuted())
        Brondel.Audio.setVolume(0, playback->channel);
}

void Playlist::onTrackCompleted(const std::string& track) {
    // A track that ends after `pause` or `stop` must not set the list going again.
    if (!_isPlaying)
        return;
    if (_isSimultaneous)
        start(track, trackVolume(track), true);
    else
        next();
}

void Playlist::applyVolume(float volume, float factor) {
    if (isMuted()) {
        _volumeAtMute = volume;
        return;
    }
    _volume = volume;
    // A channel may have passed to another sound since the track started, so its present sound is
    // checked before its volume is touched.
    for (const auto& [track, channel] : _channels)
        if (Brondel.Audio.getActiveSound(channel) == track)
            Brondel.Audio.setVolume(volume * factor, channel);
}

std::optional<float> Playlist::typeVolumeOf(std::string_view track) const {
    return Brondel.Audio.getVolume(Brondel.Audio.getSoundType(track).value_or(SoundType::SFX));
}

void Playlist::enterFrame(const platform::FrameEvent&) {
    const double elapsed = engine.clock.now() - _fade->start;
    // Fading from 1 to 0 over 1000 ms, 250 ms in, gives 0.75; with a type volume of 0.5 the
    // channel gets 0.375. A time of 0 skips this branch, and with it the division.
    if (elapsed < _fade->time) {
        applyVolume(Maths::lerp(_fade->from, _fade->to, static_cast<float>(elapsed / _fade->time)), _fade->typeVolume);
        return;
    }
    // The fade is taken out of the member before `onDone` runs, so a new fade begun there is not
    // wiped.
    const Fade finished = *std::exchange(_fade, std::nullopt);
    applyVolume(finished.to, finished.typeVolume);
    if (finished.to == 0 && finished.onDone)
        finished.onDone();
}

} // namespace brondel
