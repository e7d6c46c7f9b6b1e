#pragma once

#include "platform/base/Value.hpp"
#include "platform/display/Paint.hpp"

namespace platform {

class Display;

/// A sheet from {path, width, height, numFrames, border}, a grid read row by row, or from
/// {path, frames: [{x, y, width, height}]}.
ImageSheet parseImageSheet(const Value& entry, const Display& display);

} // namespace platform
