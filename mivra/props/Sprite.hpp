#pragma once

#include "mivra/props/Prop.hpp"

namespace mivra::props {

/// The frames of one image sheet, playing from the start. Without its sheet it shows nothing and does nothing.
class Sprite final : public Prop {
public:
    using Prop::Prop;

    /// Counted from 1.
    void setFrame(int frame);
    void play();
    void pause();
    /// Hears of each frame that playing moves on to.
    void setListener(std::function<void(int frame)> listener) { _listener = std::move(listener); }

private:
    void animate(std::int64_t frames) override;

    std::function<void(int)> _listener;
    int _lastFrame = 1;
};

} // namespace mivra::props
