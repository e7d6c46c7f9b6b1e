#pragma once

#include "platform/base/Object.hpp"
#include "platform/display/Paint.hpp"

#include <list>
#include <optional>

namespace platform {

class Display;
class Group;
class Shape;
struct DisplayServices;
struct Picture;

namespace render {
class Canvas;
struct DrawCommand;
struct Pen;
struct Transform;
} // namespace render

/// A node of the display tree. Its properties are plain fields: the frame is worked out from them afresh.
class DisplayObject : public Object {
public:
    /// Where the anchor lies in the parent.
    float x = 0;
    float y = 0;
    /// Not used for drawing; a depth for owners that sort their objects.
    float z = 0;
    float xScale = 1;
    float yScale = 1;
    /// Degrees, clockwise.
    float rotation = 0;
    float anchorX = 0.5f;
    float anchorY = 0.5f;
    /// Multiplied with the parent's.
    float alpha = 1;
    bool isVisible = true;
    std::optional<Mask> mask;

    Point position() const { return {x, y}; }
    void setPosition(Point position) {
        x = position.x;
        y = position.y;
    }
    void setScale(float scale) { xScale = yScale = scale; }

    /// Before scaling and rotation. A group's is that of its children together.
    virtual Size size() const = 0;
    /// Does nothing for an object whose size follows from its content.
    virtual void setSize(Size) {}
    float width() const { return size().width; }
    float height() const { return size().height; }

    /// The box around the object on the screen, exact at any moment, whether it is visible or not.
    Bounds contentBounds() const;
    float contentWidth() const { return contentBounds().width(); }
    float contentHeight() const { return contentBounds().height(); }
    /// The local origin of a shape is its centre.
    Point localToContent(Point local) const;
    Point contentToLocal(Point content) const;

    Group* parent() const { return _parent; }
    Display& display() const { return _display; }
    void toFront();
    void toBack();

    /// The object as something with a fill; null for a group or an emitter.
    virtual Shape* asShape() { return nullptr; }
    /// Where children go: a group itself, a snapshot's group, else null.
    virtual Group* asGroup() { return nullptr; }

protected:
    explicit DisplayObject(Display& display);

    /// Leaves the tree.
    void onDestroy() override;

    DisplayServices& services() const;
    /// The box around the object, once `transform` has taken it out of its own coordinates; nothing if it has none.
    virtual std::optional<Bounds> extent(const render::Transform& transform) const;
    /// In the object's own coordinates.
    virtual Point anchorPoint() const;

private:
    friend class Display;
    friend class Group;
    friend class Snapshot;

    /// Draws the object with a pen that stands in its own coordinates.
    virtual void paint(render::Canvas& canvas, const render::Pen& pen) = 0;
    /// The same with the parent's pen, whether the object is visible or not.
    void draw(render::Canvas& canvas, const render::Pen& parentPen);
    render::Transform toParent() const;
    render::Transform parentToContent() const;
    void leaveParent();

    Display& _display;
    Group* _parent = nullptr;
    /// The parent, or the snapshot whose group this is.
    const DisplayObject* _host = nullptr;
    std::list<DisplayObject*>::iterator _place;
    std::shared_ptr<const Picture> _maskPicture;
};

} // namespace platform
