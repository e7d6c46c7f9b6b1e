/*
 * Edits the pixels of a prop whose shape is filled with a bitmap, and traces the outline its
 * definition asks for. With another kind of fill, the pixel methods do nothing.
 */
#include "mivra/props/Texture.hpp"

#include "mivra/props/visuals/PropVisuals.hpp"
#include "platform/display/Shapes.hpp"

namespace mivra::props {

namespace {

platform::Bitmap* bufferOf(const Prop& prop) {
    const auto* bitmap = std::get_if<std::shared_ptr<platform::Bitmap>>(&prop.visual().asShape()->fill());
    return bitmap ? bitmap->get() : nullptr;
}

} // namespace

void Texture::setPixel(int x, int y, Colour colour) {
    // Pixel (1, 1) for the caller is (0, 0) in the bitmap.
    if (platform::Bitmap* buffer = bufferOf(*this))
        buffer->setPixel(x - 1, y - 1, colour);
}

void Texture::invalidateTexture() {
    if (platform::Bitmap* buffer = bufferOf(*this))
        buffer->invalidate();
}

std::vector<Point> Texture::getOutline() const {
    return PropVisuals::traceOutline(getParams()["visual"], *this);
}

} // namespace mivra::props
