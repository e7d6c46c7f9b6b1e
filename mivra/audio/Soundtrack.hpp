#pragma once

#include "mivra/Context.hpp"

namespace mivra {

class Stage;

/// Tracks that play in turn while the player is in a certain area, location or stage, fading in and out frame by frame.
class Soundtrack : Context {
public:
    Soundtrack(const Context& context, const Value& config);
    Soundtrack(const Soundtrack&) = delete;

    void update();

private:
    bool isWanted();
    bool isInItsPlace() const;
    void placeStage(const Stage& stage);
    void fadeIn();
    void fadeOut();
    void playCurrentTrack();
    void advance();
    int trackCount() const { return int(_tracks.size()); }
    const std::string& currentTrack() const { return _tracks[std::size_t(*_current)]; }

    std::vector<std::string> _tracks;
    std::optional<std::string> _area;
    std::optional<std::string> _location;
    std::vector<std::string> _notInStages;
    std::optional<std::vector<std::string>> _onlyInStages;
    bool _stopsInFrontEnd;
    bool _shuffles;
    float _fadeSpeed;
    /// Counted from 0; chosen when the soundtrack is first wanted.
    std::optional<int> _current;
    /// Whether the stage last seen is among `_onlyInStages` and `_notInStages`, so that a frame in the same stage
    /// searches neither. The ID tells a new stage that takes the place of the old one.
    const Stage* _placedStage = nullptr;
    std::string _placedStageID;
    bool _isOnlyHere = false;
    bool _isBarredHere = false;
    /// The audio member's channels as they were when fading out found none of the tracks playing.
    std::optional<unsigned> _silentAt;
};

} // namespace mivra
