/*
 * Records the drawing of a group into a texture and uses that as the fill of an ordinary
 * rectangle. Painting records again only when the picture was marked stale or its size in pixels
 * has changed, and a recording equal to the last keeps the old texture.
 */
#include "platform/display/Snapshot.hpp"

#include "platform/display/DisplayServices.hpp"
#include "platform/render/Canvas.hpp"
#include "platform/render/Texture.hpp"

#include <utility>

namespace platform {

Snapshot::Snapshot(Display& display, Size size)
    : Rect(display, size), _group(services().lifetimes.make<Group>(display)) {
    _group->_host = this;
    setFill(TexturePtr());
}

void Snapshot::onDestroy() {
    if (Group* content = _group.get())
        content->destroy();
    Rect::onDestroy();
}

void Snapshot::paint(render::Canvas& canvas, const render::Pen& pen) {
    const PixelSize pixels = render::pixelsFor(size(), canvas.pixelsPerUnit);
    const TexturePtr* current = std::get_if<TexturePtr>(&fill());
    // The mark is cleared before recording, so an invalidation made while the group draws still
    // counts for the next paint.
    if (std::exchange(_isStale, false) || (current && *current && (*current)->size != pixels))
        record(pixels, canvas);
    Rect::paint(canvas, pen);
}

void Snapshot::record(PixelSize pixels, const render::Canvas& outer) {
    render::Canvas canvas(outer.pixelsPerUnit, outer.time);
    if (_group && _group->isVisible)
        _group->draw(canvas, {});
    render::Recording recording{std::move(canvas.commands), Bounds::around({}, size())};

    // Keeping the texture of an unchanged group is what lets the frame around it compare equal.
    const TexturePtr* current = std::get_if<TexturePtr>(&fill());
    // A texture of another pixel size is no candidate for keeping, even if its commands are the
    // same.
    const render::Recording* last =
        current && *current && (*current)->size == pixels ? (*current)->recording() : nullptr;
    if (!last || *last != recording)
        setFill(render::Texture::make(pixels, std::move(recording)));
}

} // namespace platform
