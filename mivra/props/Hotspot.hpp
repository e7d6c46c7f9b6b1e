#pragma once

#include "mivra/Context.hpp"

namespace platform {
class DisplayObject;
class Group;
} // namespace platform

namespace mivra {

/// The shape in which a prop can be touched. It follows its visual, and speaks in the coordinates of the stage.
///
/// The vertices of a polygon are measured from the top left corner of a box of the polygon's own size, centred on it.
class Hotspot {
public:
    enum class Type { Rectangle, Circle, Polygon };

    /// Null for a definition that gives neither width and height, nor a radius, nor vertices. `rectangleScale` applies
    /// to rectangles alone; a polygon takes the scale that the visual has at the moment, which includes the stage's.
    static std::unique_ptr<Hotspot> create(const Value& definition, platform::DisplayObject& visual,
                                           platform::Group& stageGroup, Point stageScale, Point rectangleScale);

    Type type() const { return _type; }
    /// The point that it turns about.
    Point position() const;
    float rotation() const;
    /// Before it is turned.
    Size size() const;
    Bounds contentBounds() const;
    /// The corners of a polygon, or those of the rectangle or the square around a circle.
    std::vector<Point> vertices() const;

    /// Whether the point lies in the very shape, edges included.
    bool contains(Point point) const;
    /// The same, but lenient with a turned rectangle: the box around it must hold the point, both as it is and
    /// turned back about the visual.
    bool picks(Point point) const;

private:
    Hotspot() = default;
    Point visualPosition() const;
    Point centre() const;

    Type _type = Type::Rectangle;
    Handle<platform::DisplayObject> _visual;
    Handle<platform::Group> _stageGroup;
    Point _offset;
    float _rotation = 0;
    Size _size;
    /// Of a polygon, measured from its position.
    std::vector<Point> _corners;
};

} // namespace mivra
