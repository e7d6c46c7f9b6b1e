#pragma once

#include "mivra/ui/Scrolling.hpp"

#include <string>

namespace mivra {

/// "photoAlbum.cfg", which the album shares with its thumbnails and its canvas.
struct AlbumConfig {
    float photoButtonSize = 20;
    std::string font;
    /// Half a thumbnail's share of the content area.
    float photoSize = 0.25f;
    float photoBuffer = 10;
    ui::Fling::Feel feel;
    /// The canvas's share of the screen.
    float canvasSize = 0.9f;
};

} // namespace mivra
