#pragma once

#include "mivra/props/Prop.hpp"

namespace mivra::props {

/// A picture, a frame of an image sheet, or a blank buffer of pixels.
class Texture final : public Prop {
public:
    using Prop::Prop;

    /// Writes to a buffer, counting from 1. It shows after `invalidateTexture`.
    void setPixel(int x, int y, Colour colour);
    void invalidateTexture();

    /// What the definition's "outline" traces, from the picture's centre.
    std::vector<Point> getOutline() const;
};

} // namespace mivra::props
