#pragma once

#include "platform/display/DisplayObject.hpp"

namespace platform {

/// Draws its children in order, the last on top, and destroys them with itself.
class Group : public DisplayObject {
public:
    explicit Group(Display& display);

    /// Makes a child on top of the others: `group.add<Rect>(Size{40, 20})`.
    template <class T, class... Args>
    T& add(Args&&... args) {
        T& child = lifetimes().make<T>(display(), std::forward<Args>(args)...);
        insert(child);
        return child;
    }

    /// Moves an object here from wherever it is, keeping its local position. A destroyed group destroys it.
    void insert(DisplayObject& child);
    /// At a place counted from 0, the bottom.
    void insert(std::size_t index, DisplayObject& child);
    void destroyChildren();

    std::size_t numChildren() const;
    /// A copy, bottom first.
    std::vector<DisplayObject*> children() const;

    /// Whether the anchor applies, to the box around the children. Otherwise the origin is the group's position.
    bool anchorChildren = false;
    /// Cuts the children off at a box in the group's own coordinates.
    std::optional<Bounds> clip;

    Size size() const override;
    Group* asGroup() override { return this; }

protected:
    void onDestroy() override;

private:
    friend class DisplayObject;

    Lifetimes& lifetimes() const;
    std::optional<Bounds> extent(const render::Transform& transform) const override;
    Point anchorPoint() const override;
    void paint(render::Canvas& canvas, const render::Pen& pen) override;

    std::list<DisplayObject*> _children;
};

} // namespace platform
