/*
 * Traces the outline of an image into vertices around the visual's centre, and tests points
 * against them. The constructor does all the tracing, and adds a hidden polygon to the display
 * only if it succeeds. In debug mode, update shows that polygon while the pointer is within the
 * outline.
 */
#include "mivra/props/Outline.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/input/Input.hpp"
#include "mivra/libs/maths/Maths.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/render/Transform.hpp"

namespace mivra {

Outline::Outline(const Context& context, platform::DisplayObject& visual, const std::string& imagePath, Point offset)
    : Context(context), _visual(visual) {
    std::string companion = imagePath;
    // hero.png becomes hero-outline.png. Without a dot, rfind gives npos, and the minimum turns
    // that into the end of the path.
    companion.insert(std::min(companion.rfind('.'), companion.size()), "-outline");

    // A shape is traced at its own size, anything else at that of the image.
    const auto shownAt = visual.asShape() ? std::optional(visual.size()) : std::nullopt;
    _vertices = trace(engine, companion, shownAt);
    // The companion image comes first, and the picture itself stands in when that yields nothing.
    if (_vertices.empty())
        _vertices = trace(engine, imagePath, shownAt);
    if (_vertices.empty())
        return;

    for (Point& vertex : _vertices)
        vertex += offset;

    auto& polygon = engine.display.add<platform::Polygon>(_vertices);
    polygon.fillColour.a = 0;
    polygon.strokeColour = {1, 0, 0};
    polygon.strokeWidth = 1;
    polygon.isVisible = false;
    _polygon = polygon;
}

std::vector<Point> Outline::trace(platform::Engine& engine, const std::string& imagePath, std::optional<Size> shownAt) {
    const auto own = engine.display.imageSize(imagePath);
    if (!own)
        return {};
    const Size shown = shownAt.value_or(*own);
    std::vector<Point> points = engine.display.traceOutline(imagePath, coarseness);
    // In an image of 200 by 100 shown at 100 by 50, the point 150, 25 becomes 25, -12.5.
    for (Point& point : points)
        point = {(point.x / own->width - 0.5f) * shown.width, (point.y / own->height - 0.5f) * shown.height};
    // Fewer than three points enclose nothing; the empty list tells the constructor that tracing
    // failed.
    return points.size() < 3 ? std::vector<Point>() : points;
}

bool Outline::pointInBounds(Point point) const {
    // The vertices are in the visual's coordinates, so the point is brought to them. The visual
    // may be gone and is tested first.
    return created() && _visual && brondel::Maths::pointInPolygon(_visual->contentToLocal(point), _vertices);
}

std::optional<Size> Outline::getSize() const {
    return created() ? std::optional(platform::render::boundsOf(_vertices).size()) : std::nullopt;
}

std::optional<float> Outline::getWidth() const {
    return created() ? std::optional(getSize()->width) : std::nullopt;
}

std::optional<float> Outline::getHeight() const {
    return created() ? std::optional(getSize()->height) : std::nullopt;
}

void Outline::update() {
    if (!_polygon)
        return;
    const auto pointer = mivra.isDebugEnabled() ? pointerPosition() : std::nullopt;
    _polygon->isVisible = pointer && pointInBounds(*pointer);
    // The polygon belongs to the display, not to the visual, so its place is converted anew each
    // time it shows.
    if (_polygon->isVisible)
        _polygon->setPosition(_visual->localToContent(platform::render::boundsOf(_vertices).centre()));
}

std::optional<Point> Outline::pointerPosition() const {
    if (Brondel.Device.isDesktop() || Brondel.Device.isWeb())
        return Brondel.Input.getMousePosition();
    if (Brondel.Device.isTV() || Brondel.Device.isConsole())
        return Brondel.Cursor.getPosition();
    // Other devices report no pointer, which keeps the polygon hidden.
    return {};
}

void Outline::toFront() {
    if (_polygon)
        _polygon->toFront();
}

void Outline::destroy() {
    // From here on update and toFront do nothing, as both ask for the polygon first.
    _polygon.reset();
    _vertices.clear();
}

} // namespace mivra
