/*
 * Draws the hotspot of a prop into a group of its own within the stage's visual: the bare outline,
 * a numbered widget on each corner of a polygon and, where the rules or the device call for it, a
 * label with the prop's data. redraw throws the old drawing away and starts again from the hotspot
 * as it is now, so a change shows only after another call.
 */
#include "mivra/props/HotspotOverlay.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/maths/Maths.hpp"
#include "mivra/managers/Fonts.hpp"
#include "mivra/props/Hotspot.hpp"
#include "mivra/props/Prop.hpp"
#include "mivra/stage/Stage.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Text.hpp"

#include <fmt/core.h>

namespace mivra {

using brondel::Maths;

// The prop is kept by reference and must outlive the overlay. It must also have a hotspot, which
// redraw uses at once.
HotspotOverlay::HotspotOverlay(const Prop& prop) : Context(prop.context()), _prop(prop) {
    redraw();
}

void HotspotOverlay::redraw() {
    // The widgets were made with the old group and shape, so they go before the group is replaced.
    _widgets.clear();
    _group = _prop.getStage().getVisual().add<platform::Group>();
    const Hotspot& hotspot = *_prop.getHotspot();
    drawShape(hotspot);
    if (_prop.rules.labelsHotspotEverywhere || (Brondel.Device.isSimulator() && !Brondel.Device.isConsole()))
        drawLabel(hotspot);
}

void HotspotOverlay::drawShape(const Hotspot& hotspot) {
    const std::vector<Point> vertices = hotspot.vertices();
    // The cast gives both branches a common type, without which the conditional would not compile.
    platform::Shape& shape =
        hotspot.type() == Hotspot::Type::Circle
            ? static_cast<platform::Shape&>(_group->add<platform::Circle>(hotspot.size().width / 2))
            : _group->add<platform::Polygon>(vertices);
    shape.setPosition(hotspot.contentBounds().centre());
    // No fill, so that the prop stays visible beneath the outline.
    shape.fillColour.a = 0;
    shape.strokeColour.a = 0.75f;

    if (hotspot.type() == Hotspot::Type::Polygon) {
        _group->add<platform::Circle>(2).setPosition(Maths::centreOfPolygon(vertices));
        // Numbers start at 1, as the size is read before the new widget is added.
        for (const Point vertex : vertices)
            _widgets.emplace_back(_prop.context(), *_group, vertex, int(_widgets.size()) + 1, shape);
    }
    // Only now: a widget would take the stroke off the shape's size, which does not include it.
    shape.strokeWidth = 1;
}

void HotspotOverlay::drawLabel(const Hotspot& hotspot) {
    auto& label = _group->add<platform::Text>(platform::TextOptions{.text = describeProp(),
                                                                    .font = mivra.fonts->get("debug"),
                                                                    .fontSize = 6,
                                                                    .align = platform::TextAlign::Centre});
    // A polygon carries its label in its middle; other shapes have it beside them.
    label.setPosition(hotspot.type() == Hotspot::Type::Polygon ? Maths::centreOfPolygon(hotspot.vertices())
                                                               : placeBeside(hotspot.contentBounds(), label.size()));

    auto& back = _group->add<platform::Rect>(label.size() * 1.1f);
    back.setPosition(label.position());
    back.fillColour = Colour::grey(0, 0.75f);
    // The back needed the label's size and so was added after it, which left it on top of the
    // text.
    label.toFront();
}

std::string HotspotOverlay::describeProp() const {
    std::string text = _prop.getID();
    if (_prop["index"] && _prop.rules.labelsIndex)
        text += fmt::format(" [ {} ]", _prop["index"].toString());
    if (_prop.isScenery())
        text += " ( scenery )";
    if (const std::string state = _prop.describeState(); !state.empty())
        text += fmt::format(" ( {} )", state);

    // Measured from the centre of the screen: with that at 240, 160, a prop at 300, 100 reads X 60
    // and Y -60.
    const Point offset = _prop.getPosition() - engine.display.contentCentre();
    text +=
        fmt::format("\n[ X:{:.1f} Y:{:.1f} Z:{:.1f} R:{:.1f} ]", offset.x, offset.y, _prop.getZ(), _prop.getRotation());

    const Value& params = _prop.getParams();
    if (params["stage"])
        text += "\n> " + params["stage"].text();
    if (params["window"])
        text += "\n> " + params["window"]["name"].text();
    if (params["inventoryID"])
        text += "\n+ " + params["inventoryID"].toJson();
    return text;
}

/// Below the hotspot, unless that would leave the screen.
Point HotspotOverlay::placeBeside(const Bounds& hotspot, Size label) const {
    const Size screen = engine.display.contentSize();
    Point place = hotspot.centre();

    // The label is centred on its place. On a screen 480 wide, a label of 100 moves once the
    // hotspot's centre passes 380, until its right edge meets the hotspot's left. Near the left
    // edge it goes to the other side, if it fits there.
    if (place.x + label.width > screen.width)
        place.x = hotspot.xMin - label.width / 2;
    else if (place.x < label.width && hotspot.xMax + label.width / 2 <= screen.width)
        place.x = hotspot.xMax + label.width / 2;

    // A label 20 high gets a gap of 12 from the hotspot's edge to its own centre, which leaves 2
    // between the two.
    const float gap = 0.6f * label.height;
    if (hotspot.yMax + gap + label.height <= screen.height)
        place.y = hotspot.yMax + gap;
    else if (hotspot.yMin - gap >= label.height)
        place.y = hotspot.yMin - gap;
    // With room neither below nor above, the label stays level with the hotspot's centre.
    return place;
}

} // namespace mivra
