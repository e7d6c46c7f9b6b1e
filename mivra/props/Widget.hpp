#pragma once

#include "mivra/Context.hpp"

namespace platform {
class Group;
class Shape;
} // namespace platform

namespace mivra {

/// Marks one vertex of a polygon hotspot in debug mode, with its coordinates within the hotspot's box.
class Widget {
public:
    /// `vertex` is in the parent's coordinates, and `index` counts from 1.
    Widget(const Context& game, platform::Group& parent, Point vertex, int index, const platform::Shape& hotspot);

    int getVerticeIndex() const { return _verticeIndex; }
    float getX() const { return _vertex.x; }
    float getY() const { return _vertex.y; }
    platform::Group* getVisual() const { return _visual.get(); }
    void destroy() { _visual.reset(); }

private:
    Owned<platform::Group> _visual;
    Point _vertex;
    int _verticeIndex;
};

} // namespace mivra
