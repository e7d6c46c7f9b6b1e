#pragma once

#include "mivra/props/Prop.hpp"

namespace mivra {

struct AnimationEvent {
    enum class Phase { FrameChange, Ended };

    Phase phase;
    std::string sequence;
    Prop& prop;
    /// The frame that was asked for, which at the end lies outside the sequence.
    int frame;
};

/// Fills a prop's visual with the numbered pictures of a folder, loading each only when it is shown.
class FramePlayer {
public:
    using Listener = std::function<void(const AnimationEvent&)>;

    struct Frame {
        /// The number of the picture.
        int index = 1;
        std::string sound = {};
        /// Multiplies the time for which this frame stays.
        float speed = 1;
    };
    using Sequence = std::vector<Frame>;

    /// Either halts the animation on its current frame until `resume`.
    void pause() { _isPaused = true; }
    void stop() { _isStopped = true; }
    void resume() { _isPaused = _isStopped = false; }
    bool isPaused() const { return _isPaused; }
    bool isStopped() const { return _isStopped; }

    /// Frames count from 1. One beyond either end wraps round and reports the end, even when silent, but leaves the
    /// picture as it is.
    void setFrame(int frame, bool silent = false);
    int getFrame() const { return _frame; }
    void setListener(Listener listener) { _listener = std::move(listener); }

    /// 1 forwards, -1 backwards.
    void setDirection(int direction) { _direction = direction; }
    int getDirection() const { return _direction; }

    /// Starts a sequence from its first frame. "all" is every picture in order; an unknown name has no frames.
    void setSequence(std::string_view name, bool silent = false);
    const Sequence& getSequence(std::string_view name) const;
    const std::string& getCurrentSequence() const { return _currentSequence; }
    int countFrames(std::string_view name = "all") const { return int(getSequence(name).size()); }

    /// For how many frames of the game a picture stays; 1 unless the definition or a script says otherwise.
    void setFrameTime(float frames) { _frameTime = frames; }
    float getFrameTime() const;

protected:
    /// A plain player knows no frame offset, reports only ends, and changes its picture even while hidden.
    enum class Style { Full, Plain };

    FramePlayer(Prop& prop, Style style) : _prop(prop), _style(style) {}
    ~FramePlayer() = default;

    /// Reads the sequences of a visual definition, and starts at frame 1.
    void loadFrames(const Value& definition, platform::DisplayObject* picture);
    /// Moves on if it is time to; `frames` counts the game's.
    void advance(std::int64_t frames);

private:
    void report(AnimationEvent::Phase phase, int frame);
    void showPicture(const Frame& frame);

    Prop& _prop;
    Style _style;
    Handle<platform::DisplayObject> _picture;
    std::map<std::string, Sequence, std::less<>> _sequences;
    std::string _currentSequence = "all";
    std::string _folder;
    std::string _extension;
    int _frameOffset = 0;
    int _frame = 1;
    int _direction = 1;
    std::optional<float> _frameTime;
    float _definedFrameTime = 1;
    bool _isPaused = false;
    bool _isStopped = false;
    Listener _listener;
};

} // namespace mivra
