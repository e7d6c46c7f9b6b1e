/*
 * Turns the audio config and the sound listing into registered cues and playlists, then plays them
 * by name through Brondel.Audio. Construction registers cues first, because soundtracks and
 * looping sets are checked against them. From then on callers start and stop sounds by cue, while
 * update() drives the soundtracks and the looping sets once a frame. Volume and mute state live in
 * Brondel.Audio; what is kept here is the subtitles, the soundtracks, the looping sets and a frame
 * count.
 */
#include "mivra/audio/Audio.hpp"

#include "mivra/audio/AudioListing.hpp"
#include "mivra/audio/LoopingSounds.hpp"
#include "mivra/audio/Soundtrack.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/audio/Audio.hpp"
#include "mivra/libs/audio/Playlist.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/libs/terminal/Terminal.hpp"
#include "mivra/libs/utilities/Utilities.hpp"
#include "mivra/messages/Messages.hpp"
#include "mivra/stage/StageID.hpp"
#include "platform/base/Log.hpp"

namespace mivra {

using brondel::SoundType;

Audio::Audio(const Context& context) : Manager(context), _subtitles(readConfig("subtitles")["lines"]) {
    const Value config = readConfig("audio");
    registerCues(config);
    registerPlaylists(config["playlists"]);
    applyVolumeSettings();
    for (const auto& [key, soundtrack] : config["soundtracks"].map()) {
        warnOfUnknownCues(soundtrack["tracks"].texts());
        // Held by pointer because a soundtrack's completion callback captures its `this`, so its
        // address must not change as the vector grows.
        _soundtracks.push_back(std::make_unique<Soundtrack>(context, soundtrack));
    }
    for (const auto& [key, set] : config["loopingSounds"].map())
        warnOfUnknownCues(set["sounds"].texts());
    _loopingSounds = std::make_unique<LoopingSounds>(context, config["loopingSounds"]);
}

// Defined here, where Soundtrack and LoopingSounds are complete types; the header only declares
// them, and unique_ptr needs the full type to delete.
Audio::~Audio() = default;

void Audio::registerCues(const Value& config) {
    for (const ListedSound& sound : listSounds(*this))
        Brondel.Audio.registerSound(sound.cue, {sound.filename, sound.type});
    // Cues named in the config come after the listed ones and give their file relative to the
    // type's folder: "generic/beep.ogg" under the sfx type registers
    // "game/audio/sfx/generic/beep.ogg".
    for (const SoundType type : brondel::soundTypes)
        for (const auto& [cue, file] : config[nameOf(type)].map())
            Brondel.Audio.registerSound(cue, {folderOf(type) + file.text(), type});
}

void Audio::registerPlaylists(const Value& playlists) {
    for (const auto& [name, entry] : playlists.map()) {
        brondel::Playlist& playlist = Brondel.Audio.registerPlaylist(name, entry["sounds"].texts());
        if (entry["simultaneous"])
            playlist.enableSimultaneousMode();
        if (entry["shuffle"])
            playlist.shuffle();
        if (entry["random"])
            playlist.enableRandomMode();
        if (entry["randomStart"])
            playlist.setTrackIndex(playlist.random());
    }
}

void Audio::applyVolumeSettings() {
    for (const SoundType type : brondel::soundTypes) {
        // The key is built from the type's name, so "sfx" reads "audioSfxVolume". A setting
        // without a number leaves the volume as it is.
        const std::string name = brondel::Utilities::capitaliseFirstLetter(std::string(nameOf(type)));
        if (const auto volume = Brondel.Settings.get("audio" + name + "Volume").optionalReal())
            Brondel.Audio.setVolume(*volume, type);
    }
    if (const auto volume = Brondel.Settings.get("audioMasterVolume").optionalReal())
        Brondel.Audio.setVolume(*volume);
    Brondel.Settings.get("audioMuted") ? mute() : unmute();
}

void Audio::warnOfUnknownCues(const std::vector<std::string>& cues) const {
    for (const std::string& cue : cues)
        if (!Brondel.Audio.getSoundType(cue))
            engine.log.warning("There is no audio cue named '{}'", cue);
}

void Audio::postInit() {
    Brondel.Terminal.registerCommand(
        "playSound", [this](const Value& arguments) { play(arguments.at(0).text()); }, "Plays a named sound.");
    Brondel.Terminal.registerCommand(
        "playPlaylist", [this](const Value& arguments) { playPlaylist(arguments.at(0).text()); },
        "Plays a named playlist.");
}

void Audio::update(float) {
    ++_frames;
    for (const auto& soundtrack : _soundtracks)
        soundtrack->update();
    _loopingSounds->update();
}

std::optional<int> Audio::play(std::string_view cue, brondel::SoundOptions options) {
    const std::optional<SoundType> type = Brondel.Audio.getSoundType(cue);
    if (!type) {
        // An empty cue is a quiet no-op; only a name that isn't registered is logged.
        if (!cue.empty())
            warnOfUnknownCues({std::string(cue)});
        return {};
    }
    // The factor moves from the options to the cue's handle, where it outlasts this play. Emptying
    // the option here, before trailer mode sets it to 0 below, means that 0 never goes through
    // setHandleVolume().
    if (const auto factor = std::exchange(options.volume, std::nullopt))
        Brondel.Audio.setHandleVolume(cue, *factor);
    if (type == SoundType::Voice && _subtitles[cue])
        mivra.messages->show(Messages::parse(_subtitles[cue]));

    const bool isEffect = type == SoundType::SFX;
    if (!isEffect && Brondel.Settings.get("debugTrailerModeEnabled"))
        options.volume = 0;
    const auto playback = Brondel.Audio.play(cue, std::move(options), isEffect);
    // Channel 0 counts as no channel, so callers get nothing both when the play fails and when it
    // reports 0.
    return playback && playback->channel != 0 ? std::optional(playback->channel) : std::nullopt;
}

void Audio::play(const std::vector<std::string>& cues, const brondel::SoundOptions& options) {
    // Each call takes its own copy of the options, so a volume moved out by one cue is still there
    // for the next.
    for (const std::string& cue : cues)
        play(cue, options);
}

void Audio::stop(std::string_view cue, std::optional<double> fadeTime) {
    if (!cue.empty())
        Brondel.Audio.stop(cue, fadeTime);
}

void Audio::stopAll() {
    Brondel.Audio.stopAll();
}

bool Audio::isPlaying(std::string_view cue) const {
    return Brondel.Audio.isPlaying(cue);
}

void Audio::mute() {
    if (!isMuted())
        Brondel.Audio.mute();
}

void Audio::unmute() {
    if (isMuted())
        Brondel.Audio.unmute();
}

void Audio::toggleMute() {
    Brondel.Audio.toggleMute();
}

bool Audio::isMuted() const {
    return Brondel.Audio.isMuted();
}

// An unknown name is ignored, and then `onComplete` is never called.
void Audio::playPlaylist(std::string_view name, std::optional<float> volume, std::function<void()> onComplete) {
    if (brondel::Playlist* playlist = Brondel.Audio.getPlaylist(name))
        playlist->play({volume, std::move(onComplete)});
}

void Audio::stopPlaylist(std::string_view name) {
    if (brondel::Playlist* playlist = Brondel.Audio.getPlaylist(name))
        playlist->stop();
}

bool Audio::isPlaylistPlaying(std::string_view name) const {
    const brondel::Playlist* playlist = Brondel.Audio.getPlaylist(name);
    return playlist && playlist->isPlaying();
}

Audio::LoopDecision Audio::shouldLoopingSoundBePlayingInStage(std::string_view key, std::string_view stageName) const {
    return _loopingSounds->decide(key, withDashes(stageName));
}

bool Audio::shouldSoundBePlayingInStage(std::string_view cue, std::string_view stageName) const {
    return _loopingSounds->isCueWanted(cue, withDashes(stageName));
}

} // namespace mivra
