#pragma once

#include "mivra/Context.hpp"

namespace mivra {

/// Where the HUD's buttons stand, for the screen and the hand that the player uses.
struct HudLayout {
    static constexpr float backButtonScale = 0.75f;

    Point inventory;
    Point locations;
    Point camera;
    Point photoAlbum;
    Point menu;
    Point hints;
    Point back;
    Point reset;

    explicit HudLayout(const Context& context);
};

} // namespace mivra
