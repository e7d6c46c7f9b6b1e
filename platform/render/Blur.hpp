#pragma once

#include "platform/render/DrawList.hpp"

namespace platform::render {

/// A Gaussian blur, with the deviation along each axis as a share of the picture's side.
///
/// The result has only as many texels as so soft a picture needs, which makes a wide blur cheaper than a narrow one.
TexturePtr blurred(const TexturePtr& source, Point deviation);

} // namespace platform::render
