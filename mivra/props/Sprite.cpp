/*
 * Drives the image-sheet visual of a prop and tells one listener about frame changes. `setFrame`
 * and `animate` share `_lastFrame`, so a frame set by hand is not reported as one that playing
 * reached.
 */
#include "mivra/props/Sprite.hpp"

#include "platform/display/Sprite.hpp"

namespace mivra::props {

namespace {

platform::Sprite* spriteOf(const Prop& prop) {
    // Null for the plain group that stands in when no sheet could be loaded, which turns the
    // callers into no-ops.
    return dynamic_cast<platform::Sprite*>(prop.getVisual());
}

} // namespace

void Sprite::setFrame(int frame) {
    if (platform::Sprite* sprite = spriteOf(*this)) {
        sprite->setFrame(frame);
        _lastFrame = sprite->frame();
    }
}

void Sprite::play() {
    if (platform::Sprite* sprite = spriteOf(*this))
        sprite->play();
}

void Sprite::pause() {
    if (platform::Sprite* sprite = spriteOf(*this))
        sprite->pause();
}

void Sprite::animate(std::int64_t) {
    const platform::Sprite* sprite = spriteOf(*this);
    if (!sprite || sprite->frame() == _lastFrame)
        return;
    _lastFrame = sprite->frame();
    // A copy is called, so the listener may replace itself through `setListener` while it runs.
    if (const auto listener = _listener)
        listener(_lastFrame);
}

} // namespace mivra::props
