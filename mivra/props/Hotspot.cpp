/*
 * Works out a touchable area from the present position, rotation and anchor of a display object,
 * so nothing needs updating when the visual moves. create settles the kind and the size once;
 * position, centre, vertices and bounds then build on one another, and contains and picks test
 * points against them. The visual and the stage group are reached through handles and must still
 * exist whenever the geometry is asked for.
 */
#include "mivra/props/Hotspot.hpp"

#include "mivra/libs/maths/Maths.hpp"
#include "mivra/props/Definition.hpp"
#include "platform/display/Group.hpp"
#include "platform/render/Transform.hpp"

namespace mivra {

using brondel::Maths;

std::unique_ptr<Hotspot> Hotspot::create(const Value& definition, platform::DisplayObject& visual,
                                         platform::Group& stageGroup, Point stageScale, Point rectangleScale) {
    // The constructor is private, which rules out make_unique.
    std::unique_ptr<Hotspot> hotspot(new Hotspot);
    hotspot->_visual = visual;
    hotspot->_stageGroup = stageGroup;
    hotspot->_offset = definition::point(definition);
    hotspot->_rotation = definition["rotation"].real();

    // The first complete description wins: width and height, then a radius, then at least three
    // vertices.
    if (const auto size = definition::size(definition)) {
        const Point scale = Maths::vectorMultiply(rectangleScale, stageScale);
        // A mirrored visual has a negative scale, but the size must stay positive.
        hotspot->_size = {std::abs(size->width * scale.x), std::abs(size->height * scale.y)};
    } else if (const auto radius = definition["radius"].optionalReal()) {
        // Only the horizontal scale counts: a radius of 10 at 1.5 gives a diameter of 30.
        const float diameter = std::abs(2 * *radius * stageScale.x);
        hotspot->_type = Type::Circle;
        hotspot->_size = {diameter, diameter};
    } else if (auto corners = definition::vertices(definition["vertices"]); corners.size() >= 3) {
        const Size box = platform::render::boundsOf(corners).size();
        // Moves the origin from the top left of the box to its middle: in a box of 100 by 60, the
        // corner 0, 0 becomes -50, -30.
        for (Point& corner : corners)
            corner -= Point{box.width, box.height} / 2;
        hotspot->_type = Type::Polygon;
        hotspot->_size = box;
        hotspot->_corners = std::move(corners);
    } else {
        return nullptr;
    }
    return hotspot;
}

Point Hotspot::visualPosition() const {
    const platform::Group* parent = _visual->parent();
    // Directly in the stage's group, the position is already in stage coordinates; from any other
    // group it has to go through content coordinates.
    if (!parent || parent == _stageGroup.get())
        return _visual->position();
    return _stageGroup->contentToLocal(parent->localToContent(_visual->position()));
}

Point Hotspot::position() const {
    return visualPosition() + _offset;
}

float Hotspot::rotation() const {
    return _visual->rotation + _rotation;
}

Size Hotspot::size() const {
    if (_type != Type::Polygon)
        return _size;
    return {_size.width * std::abs(_visual->xScale), _size.height * std::abs(_visual->yScale)};
}

/// A rectangle or a circle hangs from its position by the visual's anchor.
Point Hotspot::centre() const {
    // With a width of 100, an anchor of 0 puts the centre 50 to the right, and one of 0.5 leaves
    // it in place.
    const Point fromAnchor{(0.5f - _visual->anchorX) * _size.width, (0.5f - _visual->anchorY) * _size.height};
    return position() +
           (fromAnchor == Point{} ? fromAnchor : Maths::rotatePoint(fromAnchor, Maths::degToRad(rotation())));
}

std::vector<Point> Hotspot::vertices() const {
    if (_type != Type::Polygon) {
        const auto corners =
            Maths::getCornersOfRotatedRectangle(centre(), _size, _type == Type::Circle ? 0 : rotation());
        return {corners.begin(), corners.end()};
    }

    const Point origin = position();
    const Point scale{std::abs(_visual->xScale), std::abs(_visual->yScale)};
    const float radians = Maths::degToRad(rotation());
    std::vector<Point> points = _corners;
    // Scaled before it is turned, so that the scale acts along the visual's own axes.
    for (Point& point : points)
        point = origin + Maths::rotatePoint(Maths::vectorMultiply(point, scale), radians);
    return points;
}

Bounds Hotspot::contentBounds() const {
    // Without a turn the box follows from centre and size, with no need for corners.
    const bool isUpright = _type == Type::Circle || (_type == Type::Rectangle && rotation() == 0);
    return isUpright ? Bounds::around(centre(), _size) : platform::render::boundsOf(vertices());
}

bool Hotspot::contains(Point point) const {
    if (_type == Type::Circle)
        return Maths::pointInCircle(point, centre(), _size.width / 2);
    if (_type == Type::Rectangle && rotation() == 0)
        return contentBounds().contains(point);
    return Maths::pointInPolygon(point, vertices());
}

bool Hotspot::picks(Point point) const {
    if (_type != Type::Rectangle || rotation() == 0)
        return contains(point);
    const Bounds box = contentBounds();
    // The box of a slanted rectangle has empty corners, which this trims. If it reaches 50 each
    // way from the visual at 45 degrees, the point 45, 45 is inside, but turned back it lies about
    // 64 along one axis, and is refused unless the shape itself holds it.
    const Point turnedBack = Maths::rotatePoint(point, Maths::degToRad(-rotation()), visualPosition());
    return contains(point) || (box.contains(point) && box.contains(turnedBack));
}

} // namespace mivra
