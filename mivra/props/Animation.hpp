#pragma once

#include "mivra/props/FramePlayer.hpp"

namespace mivra::props {

/// A run of pictures that plays, and loops, from the moment it is built.
class Animation final : public Prop, public FramePlayer {
public:
    Animation(Stage& stage, Value definition, std::string baseDir);

    void postBuild() override;

private:
    platform::DisplayObject* initVisual(Value& definition) override;
    void animate(std::int64_t frames) override { advance(frames); }
};

} // namespace mivra::props
