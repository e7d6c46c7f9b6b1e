#pragma once

#include "platform/base/Signal.hpp"
#include "platform/display/Shapes.hpp"

namespace platform {

struct SpriteSequence {
    std::string name = {};
    /// Frame numbers of the sheet; all of them when empty.
    std::vector<int> frames = {};
    /// Milliseconds for one run; 0 for a frame of the sequence on every frame of the game.
    double time = 0;
    /// 0 loops for ever.
    int loopCount = 0;
    bool bounces = false;
};

/// Plays sequences of a sheet's frames, starting paused on the first.
class Sprite final : public Rect {
public:
    Sprite(Display& display, std::shared_ptr<const ImageSheet> sheet, std::vector<SpriteSequence> sequences);

    void play();
    void pause() { _isPlaying = false; }
    bool isPlaying() const { return _isPlaying; }
    /// Pauses on its first frame. An unknown name rewinds the current sequence.
    void setSequence(std::string_view name);
    /// Counted from 1 within the sequence.
    void setFrame(int frame);
    int frame() const { return _frame; }

private:
    void onDestroy() override;
    void advance();
    void show(int frame);
    const SpriteSequence& sequence() const { return _sequences[_current]; }
    int frameCount() const { return int(sequence().frames.size()); }

    std::shared_ptr<const ImageSheet> _sheet;
    std::vector<SpriteSequence> _sequences;
    std::size_t _current = 0;
    int _frame = 1;
    /// Frames of the sequence since it began, over all its loops.
    double _progress = 0;
    bool _isPlaying = false;
    bool _hasEnded = false;
    Subscription _steps;
};

} // namespace platform
