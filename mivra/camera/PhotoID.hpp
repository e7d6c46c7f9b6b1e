#pragma once

#include <cstdint>

namespace mivra {

/// When a photo was taken, in seconds since the epoch. Files, flags and events carry it as decimal text.
using PhotoID = std::int64_t;

} // namespace mivra
