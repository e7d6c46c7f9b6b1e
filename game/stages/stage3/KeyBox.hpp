#pragma once

#include "game/scripts/StageFlag.hpp"

namespace game {

/// The alley's blue box, which ends the third area's chain: once it is open, the area's tools have done their work.
inline constexpr StageFlag blueKeyBoxUnlocked{"stage3-alley-blueKeyBox", "boxUnlocked"};

} // namespace game
