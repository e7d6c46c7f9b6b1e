/*
 * Draws a polygon prop point by point. Each point gets a marker, and from the third on the prop is
 * rebuilt from all points so far; finish logs its definition and clears markers and points for the
 * next polygon.
 */
#include "mivra/theatre/PolygonTool.hpp"

#include "mivra/libs/maths/Maths.hpp"
#include "mivra/props/Prop.hpp"
#include "mivra/stage/Stage.hpp"
#include "platform/base/Log.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"

namespace mivra {

void PolygonTool::addPoint(Stage& stage, Point point) {
    if (!_markers)
        _markers = stage.getVisual().add<platform::Group>();
    _markers->add<platform::Circle>(1.f).setPosition(point);
    _points.push_back(point);
    // Two points enclose no area.
    if (_points.size() < 3)
        return;

    Value definition = define(fmt::format("prop{}", stage.countProps() + 1));
    if (Prop* former = _prop.get()) {
        former->getStage().removeProp(*former);
        former->destroy();
    }
    _prop = stage.createProp(std::move(definition));
    _prop->postBuild();
    _prop->createHotspot();
    stage.refresh();
}

Value PolygonTool::define(const std::string& id) const {
    const Point centre = brondel::Maths::centreOfPolygon(_points);
    // This polygon exists only to be measured; its owner removes it at the end of the statement.
    const Size size = Owned<platform::Polygon>(engine.display.add<platform::Polygon>(_points))->size();
    Value vertices;
    for (const Point point : _points) {
        // Moves the origin from the centre to the corner of the bounding box. For a square from 10
        // to 110, with centre 60 and width 100, 10 becomes 0 and 110 becomes 100.
        vertices.append(point.x - centre.x + size.width / 2);
        vertices.append(point.y - centre.y + size.height / 2);
    }
    // The visual's position is counted from the centre of the content.
    const Point offset = centre - engine.display.contentCentre();
    const Value visual = Value::Map{{"type", "shape"}, {"x", offset.x}, {"y", offset.y},
                                    {"z", 100},        {"alpha", 0.01}, {"vertices", vertices}};
    const std::string label = "|" + id + "|";
    return Value::Map{{"id", id}, {"name", label}, {"description", label}, {"visual", visual}};
}

void PolygonTool::finish() {
    if (_prop)
        engine.log.info("{}", _prop->exportDefinition());
    _markers.reset();
    _points.clear();
}

} // namespace mivra
