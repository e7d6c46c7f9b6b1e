#pragma once

#include "platform/render/Canvas.hpp"

namespace platform {

/// A wheel of spokes on a dark tile, with a light running round it.
void drawActivityIndicator(render::Canvas& canvas, Point centre);

} // namespace platform
