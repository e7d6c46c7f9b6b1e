/*
 * Places an object on the screen and prepares the pen it is painted with. Nothing about its
 * position is cached: each question multiplies `toParent` with the transforms of all hosts above.
 * `draw` passes the same transform, alpha and mask down through the pen, then leaves the drawing
 * to `paint`.
 */
#include "platform/display/DisplayObject.hpp"

#include "platform/display/Display.hpp"
#include "platform/display/DisplayServices.hpp"
#include "platform/render/Canvas.hpp"

namespace platform {

using render::Transform;

DisplayObject::DisplayObject(Display& display) : _display(display) {}

Bounds DisplayObject::contentBounds() const {
    const Transform toContent = parentToContent() * toParent();
    // An empty group or an emitter has no extent and gets a box of no size at its origin.
    return extent(toContent).value_or(Bounds::around(toContent.origin, {}));
}

Point DisplayObject::localToContent(Point local) const {
    return parentToContent()(toParent()(local));
}

Point DisplayObject::contentToLocal(Point content) const {
    return (parentToContent() * toParent()).inverse()(content);
}

void DisplayObject::toFront() {
    // Splicing moves the list node itself, so `_place` stays valid.
    if (_parent)
        _parent->_children.splice(_parent->_children.end(), _parent->_children, _place);
}

void DisplayObject::toBack() {
    if (_parent)
        _parent->_children.splice(_parent->_children.begin(), _parent->_children, _place);
}

void DisplayObject::onDestroy() {
    leaveParent();
}

DisplayServices& DisplayObject::services() const {
    return *_display._services;
}

std::optional<Bounds> DisplayObject::extent(const Transform& transform) const {
    return transform(Bounds::around({}, size()));
}

Point DisplayObject::anchorPoint() const {
    const Size own = size();
    return {(anchorX - 0.5f) * own.width, (anchorY - 0.5f) * own.height};
}

void DisplayObject::draw(render::Canvas& canvas, const render::Pen& parentPen) {
    if (alpha <= 0)
        return;
    render::Pen pen = parentPen;
    pen.transform = parentPen.transform * toParent();
    pen.alpha *= std::min(alpha, 1.0f);

    // The mask is loaded at the first draw that needs it, and again when its path changes.
    if (mask && (!_maskPicture || _maskPicture->path != mask->path))
        _maskPicture = services().pictures.load(mask->path);
    if (mask && _maskPicture->texture) {
        const Transform placement = Transform::placing(mask->position, mask->scale, mask->rotation) *
                                    Transform::mapping(render::unitSquare, Bounds::around({}, _maskPicture->size));
        // The pen is this object's own copy, so the stencil reaches its descendants but not its
        // siblings.
        pen.stencils.push_back({_maskPicture->texture, pen.transform * placement});
    }
    paint(canvas, pen);
}

Transform DisplayObject::toParent() const {
    Transform transform = Transform::placing(position(), {xScale, yScale}, rotation);
    // Shifts the origin so that the anchor, not the centre, lands on the position. A shape of 100
    // by 50 with both anchors 0 has its anchor at (-50, -25), so unscaled and unrotated its centre
    // lies at (x + 50, y + 25).
    transform.origin = transform(-anchorPoint());
    return transform;
}

Transform DisplayObject::parentToContent() const {
    // Follows `_host` rather than `_parent`, so the chain goes on from a snapshot's group to the
    // snapshot.
    return _host ? _host->parentToContent() * _host->toParent() : Transform{};
}

void DisplayObject::leaveParent() {
    // `_place` is meaningful while there is a parent; clearing the pointer makes a second call
    // harmless.
    if (_parent)
        _parent->_children.erase(_place);
    _parent = nullptr;
    _host = nullptr;
}

} // namespace platform
