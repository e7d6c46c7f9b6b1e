/*
 * Keeps children in a list that runs from back to front, which is also the order of drawing. The
 * list and each child's `_parent`, `_host` and `_place` must change together, so `insert` and
 * `leaveParent` do both. Size, anchor and bounds are worked out from the children on each call.
 */
#include "platform/display/Group.hpp"

#include "platform/display/DisplayServices.hpp"
#include "platform/render/Canvas.hpp"

#include <stdexcept>

namespace platform {

Group::Group(Display& display) : DisplayObject(display) {}

void Group::insert(DisplayObject& child) {
    // A child given to a destroyed group shares its fate.
    if (isDestroyed())
        child.destroy();
    if (child.isDestroyed())
        return;
    if (child._parent == this)
        return child.toFront();
    // The climb goes by `_host`, so it also sees through snapshots. It comes before `leaveParent`,
    // so a throw leaves the child where it was.
    for (const DisplayObject* above = this; above; above = above->_host)
        if (above == &child)
            throw std::logic_error("A display object cannot be put inside itself.");

    child.leaveParent();
    child._parent = this;
    child._host = this;
    child._place = _children.insert(_children.end(), &child);
}

void Group::insert(std::size_t index, DisplayObject& child) {
    insert(child);
    // The child is on top by now and moves down to the index, counted from 0: D put at 1 into A,
    // B, C gives A, D, B, C. A larger index leaves it on top, and the parent check skips a child
    // that was refused.
    if (child._parent == this && index < _children.size())
        _children.splice(std::next(_children.begin(), std::ptrdiff_t(index)), _children, child._place);
}

void Group::destroyChildren() {
    // A child may destroy its siblings, or be dying already and so stay where it is.
    while (!_children.empty()) {
        DisplayObject& child = *_children.back();
        child.destroy();
        // A child that stayed in the list is taken out by hand, or the loop would not end.
        if (child._parent == this)
            child.leaveParent();
    }
}

std::size_t Group::numChildren() const {
    return _children.size();
}

std::vector<DisplayObject*> Group::children() const {
    return {_children.begin(), _children.end()};
}

Size Group::size() const {
    return extent({}).value_or(Bounds{}).size();
}

void Group::onDestroy() {
    destroyChildren();
    DisplayObject::onDestroy();
}

Lifetimes& Group::lifetimes() const {
    return services().lifetimes;
}

std::optional<Bounds> Group::extent(const render::Transform& transform) const {
    std::optional<Bounds> all;
    // Each child measures itself under the full transform, which fits closer than turning one
    // finished box. Hidden children count; emitters and empty groups do not.
    for (const DisplayObject* child : _children)
        if (const std::optional<Bounds> one = child->extent(transform * child->toParent()))
            all = render::united(all, *one);
    return all && clip ? render::intersected(all, transform(*clip)) : all;
}

Point Group::anchorPoint() const {
    if (!anchorChildren)
        return {};
    const Bounds box = extent({}).value_or(Bounds{});
    // With children from x = 10 to 110, an `anchorX` of 0.5 gives 60.
    return {box.xMin + anchorX * box.width(), box.yMin + anchorY * box.height()};
}

void Group::paint(render::Canvas& canvas, const render::Pen& pen) {
    render::Pen inner = pen;
    // Intersecting means a nested clip can narrow the outer one but not widen it.
    if (clip)
        inner.clip = render::intersected(pen.clip, pen.transform(*clip));
    for (DisplayObject* child : _children)
        if (child->isVisible)
            child->draw(canvas, inner);
}

} // namespace platform
