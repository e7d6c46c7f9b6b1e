#pragma once

#include <string>

namespace mivra {

/// "photoAlbum.cfg", which the album shares with its thumbnails and its canvas.
struct AlbumConfig {
    float photoButtonSize = 20;
    std::string font;
    /// Half a thumbnail's share of the content area.
    float photoSize = 0.25f;
    float photoBuffer = 10;
    /// What a glide loses in speed each frame.
    float friction = 0.1f;
    /// How much of a drag's last step becomes the speed of the glide.
    float slippyness = 0;
    /// The canvas's share of the screen.
    float canvasSize = 0.9f;
};

} // namespace mivra
