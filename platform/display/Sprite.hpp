#pragma once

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
    void pause();
    bool isPlaying() const;
    void setSequence(std::string_view name);
    /// Counted from 1 within the sequence.
    void setFrame(int frame);
    int frame() const;
};

} // namespace platform
