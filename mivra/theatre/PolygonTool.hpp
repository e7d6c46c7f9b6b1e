#pragma once

#include "mivra/Context.hpp"

namespace platform {
class Group;
}

namespace mivra {

class Prop;
class Stage;

/// The developer's way to draw a hotspot: each click adds a corner to a shape prop on the stage.
class PolygonTool : Context {
public:
    explicit PolygonTool(const Context& context) : Context(context) {}

    void addPoint(Stage& stage, Point point);
    /// Logs the prop's definition, to be copied into the stage's. The prop stays until the next is drawn.
    void finish();

private:
    Value define(const std::string& id) const;

    std::vector<Point> _points;
    Owned<platform::Group> _markers;
    Handle<Prop> _prop;
};

} // namespace mivra
