#pragma once

#include "platform/base/Value.hpp"
#include "platform/display/Paint.hpp"

namespace platform {
class Display;
}

namespace mivra {

/// A sheet of icons from {path, width, height, numFrames, border}, a grid read row by row, or from
/// {path, frames: [{x, y, width, height}]}.
platform::ImageSheet parseItemSheet(const platform::Value& entry, const platform::Display& display);

} // namespace mivra
