#pragma once

#include "mivra/Context.hpp"

#include <array>

namespace mivra::menu {

/// At most one of these is on.
inline constexpr std::array<std::string_view, 3> colourModeSettings{
    "graphicsSepiaModeEnabled", "graphicsGrayscaleModeEnabled", "graphicsRetroModeEnabled"};

/// Sets the mixer from the volume settings, unless the sound is muted.
void applyVolumes(const Context& context);
/// Makes a setting that has just changed take effect. Most need nothing, since they are read whenever they matter.
void applySetting(const Context& context, std::string_view key);

} // namespace mivra::menu
