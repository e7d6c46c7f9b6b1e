/*
 * Gives typed access to the visual, relying on `PropVisuals::video` having built it as a
 * `VideoVisual`.
 */
#pragma once

#include "mivra/props/Prop.hpp"
#include "mivra/props/visuals/VideoVisual.hpp"

namespace mivra::props {

/// A video: `prop.as<props::Video>().player().play()`.
class Video final : public Prop {
public:
    using Prop::Prop;

    VideoVisual& player() const { return static_cast<VideoVisual&>(visual()); }
};

} // namespace mivra::props
