/*
 * Plays a list of tracks one after another while its conditions hold, and fades by changing each
 * track's handle volume a step per frame. update() asks isWanted() and then either fades out,
 * fades in or starts the current track; the completion callback moves on to the next one.
 * `_current` must be set before a track is started, and it survives a fade-out, so the soundtrack
 * later resumes with the same track.
 */
#include "mivra/audio/Soundtrack.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/audio/Audio.hpp"
#include "mivra/libs/random/Random.hpp"
#include "mivra/locations/Locations.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/stage/StageID.hpp"
#include "mivra/theatre/Theatre.hpp"

namespace mivra {

Soundtrack::Soundtrack(const Context& context, const Value& config)
    : Context(context),
      _tracks(config["tracks"].texts()),
      _area(config["area"].optionalText()),
      _location(config["location"].optionalText()),
      _notInStages(config["notInStages"].texts()),
      _stopsInFrontEnd(config["stopInFrontEnd"]),
      _shuffles(config["shuffle"]),
      _fadeSpeed(config["fadeSpeed"].real(0.01f)) {
    if (config["onlyInStages"])
        _onlyInStages = config["onlyInStages"].texts();
}

void Soundtrack::update() {
    if (_tracks.empty())
        return;
    if (!isWanted()) {
        fadeOut();
        return;
    }
    if (!_current)
        _current = _shuffles ? Brondel.Random.inRange(1, trackCount()) - 1 : 0;
    if (Brondel.Audio.isPlaying(currentTrack())) {
        fadeIn();
    } else {
        // Starting from 0 lets fadeIn() raise it on later frames; at the default speed of 0.01
        // that takes about 100 frames.
        Brondel.Audio.setHandleVolume(currentTrack(), 0);
        playCurrentTrack();
    }
}

bool Soundtrack::isWanted() {
    if (_stopsInFrontEnd && mivra.frontend->isOpen())
        return false;
    const Stage* stage = mivra.theatre->getCurrentStage();
    if (stage && (stage != _placedStage || stage->getID() != _placedStageID))
        placeStage(*stage);
    // In a stage, this list alone decides: area, location and `_notInStages` are not consulted.
    if (stage && _onlyInStages)
        return _isOnlyHere;
    return isInItsPlace() && !(stage && _isBarredHere);
}

void Soundtrack::placeStage(const Stage& stage) {
    _placedStage = &stage;
    _placedStageID = stage.getID();
    _isOnlyHere = _onlyInStages && listsStage(*_onlyInStages, _placedStageID);
    _isBarredHere = listsStage(_notInStages, _placedStageID);
}

bool Soundtrack::isInItsPlace() const {
    // An area outranks a location, and with neither the place is everywhere.
    if (_area) {
        const auto* area = mivra.locations->getArea();
        return area && area->id == *_area;
    }
    return !_location || mivra.locations->getLocation() == *_location;
}

void Soundtrack::fadeIn() {
    for (const std::string& track : _tracks) {
        const float factor = Brondel.Audio.getHandleVolume(track).value_or(0);
        if (factor != 1 && Brondel.Audio.isPlaying(track))
            Brondel.Audio.setHandleVolume(track, std::min(factor + _fadeSpeed, 1.f));
    }
}

void Soundtrack::fadeOut() {
    // None of its tracks plays while the channels hold what they held when none was playing.
    if (_silentAt == Brondel.Audio.getChannelsRevision())
        return;
    bool isAnyPlaying = false;
    for (const std::string& track : _tracks) {
        if (!Brondel.Audio.isPlaying(track))
            continue;
        isAnyPlaying = true;
        const float factor = Brondel.Audio.getHandleVolume(track).value_or(1);
        if (factor > 0) {
            Brondel.Audio.setHandleVolume(track, std::max(factor - _fadeSpeed, 0.f));
        } else {
            // A track that reached 0 is stopped on a following frame and its volume put back to 1,
            // so that a play of the same cue from elsewhere doesn't start silent.
            Brondel.Audio.stop(track);
            Brondel.Audio.setHandleVolume(track, 1);
        }
    }
    _silentAt = isAnyPlaying ? std::nullopt : std::optional(Brondel.Audio.getChannelsRevision());
}

void Soundtrack::playCurrentTrack() {
    // Only a play reported as completed moves on; one that was cut short doesn't start the next
    // track.
    Brondel.Audio.play(currentTrack(), {.onComplete = [this](bool completed) {
                           if (completed)
                               advance();
                       }});
}

void Soundtrack::advance() {
    // A shuffled step never lands on the same track: of 4, the step is 1 to 3, and from index 2 a
    // step of 3 gives 1. A single track repeats.
    const int step = _shuffles && trackCount() > 1 ? Brondel.Random.inRange(1, trackCount() - 1) : 1;
    _current = (*_current + step) % trackCount();
    playCurrentTrack();
}

} // namespace mivra
