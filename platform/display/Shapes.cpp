/*
 * Turns the paint, stroke, blend mode and effect of shapes into draw commands. A filled shape's
 * paint() supplies a figure to paintFigure(), which resolves the paint, tints it, applies the
 * effect and then strokes the same figure with a second command. Pictures are looked up in
 * setFill(), so drawing works from the pointer kept in _picture. Line has no inside and goes
 * straight to paintEdge().
 */
#include "platform/display/Shapes.hpp"

#include "platform/base/Log.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/DisplayServices.hpp"
#include "platform/render/Blur.hpp"
#include "platform/render/Canvas.hpp"
#include "platform/render/Mesh.hpp"
#include "platform/render/Texture.hpp"

#include <cmath>

namespace platform {

using render::Canvas;
using render::DrawCommand;
using render::Pen;
using render::Transform;

namespace {

std::optional<Bounds> boundsOf(const SheetFrame& frame) {
    return frame.sheet ? frame.sheet->boundsOf(frame.frame) : std::nullopt;
}

// A sheet frame gives the path of its sheet. Paints without a file, and frames without a sheet,
// give null.
const Path* pathOf(const Paint& paint) {
    const auto* frame = std::get_if<SheetFrame>(&paint);
    return frame && frame->sheet ? &frame->sheet->path : std::get_if<Path>(&paint);
}

/// Stops half a texel short of the frame's edges, where filtering would bring in its neighbours.
Bounds regionOf(const Bounds& frame, const Picture& sheet) {
    // The frame goes from content units to texels, is inset there, and then goes to the unit
    // square. On a sheet 100 units and 200 texels wide, a frame from 0 to 50 covers texels 0 to
    // 100, is cut to 0.5 to 99.5, and becomes 0.0025 to 0.4975.
    const Bounds texels = render::boundsOf(sheet.texture->size);
    const Bounds frameTexels = Transform::mapping({0, 0, sheet.size.width, sheet.size.height}, texels)(frame);
    return Transform::mapping(texels, render::unitSquare)(render::inflated(frameTexels, -0.5f));
}

void applyGradient(const Gradient& gradient, render::Fill& fill) {
    using enum Gradient::Direction;
    fill.isTintVertical = gradient.direction == Down || gradient.direction == Up;
    fill.tint = {gradient.from, gradient.to};
    // The fill knows only an axis, so Up and Left are Down and Right with the colours exchanged.
    if (gradient.direction == Up || gradient.direction == Left)
        std::swap(fill.tint[0], fill.tint[1]);
}

} // namespace

void Shape::setFill(Paint paint) {
    // Warned about here, once per call, because applyPaint() skips a missing frame silently each
    // time it draws.
    if (const auto* frame = std::get_if<SheetFrame>(&paint); frame && frame->sheet && !boundsOf(*frame))
        services().log.warning("The sheet {} has no frame {}.", frame->sheet->path.name, frame->frame);
    // This points into `paint`, so the picture has to be loaded before the paint is moved away.
    const Path* path = pathOf(paint);
    _picture = path ? services().pictures.load(*path) : nullptr;
    _paint = std::move(paint);
}

void Shape::paintFigure(Canvas& canvas, const Pen& pen, DrawCommand command) {
    // Copied because the command is moved from below. The stroke starts from a fresh command with
    // just this figure, so it takes over no texture or region. It is drawn even if the paint has
    // nothing to show.
    const render::Figure figure = command.figure;
    if (applyPaint(command))
        paintInside(canvas, pen, std::move(command));
    if (strokeWidth > 0)
        paintEdge(canvas, pen, {figure});
}

void Shape::paintInside(Canvas& canvas, const Pen& pen, DrawCommand command) {
    // Multiplied rather than replaced, so a gradient keeps its two colours: a fill alpha of 0.5
    // halves the alpha of both.
    for (Colour& tint : command.fill.tint)
        tint = {tint.r * fillColour.r, tint.g * fillColour.g, tint.b * fillColour.b, tint.a * fillColour.a};
    command.blendMode = blendMode;
    // Without an effect the cached blur is dropped, which releases its hold on both textures.
    if (effect)
        applyEffect(command, canvas.time);
    else if (_blur.result)
        _blur = {};
    canvas.draw(pen, std::move(command));
}

void Shape::paintEdge(Canvas& canvas, const Pen& pen, DrawCommand command) const {
    command.fill = render::Fill::plain(strokeColour);
    command.strokeWidth = strokeWidth;
    command.blendMode = blendMode;
    canvas.draw(pen, std::move(command));
}

/// False if the paint has no picture to show.
bool Shape::applyPaint(DrawCommand& command) const {
    render::Fill& fill = command.fill;
    if (std::holds_alternative<std::monostate>(_paint))
        return true;
    if (const auto* gradient = std::get_if<Gradient>(&_paint)) {
        applyGradient(*gradient, fill);
        return true;
    }

    // A picture that failed to load is still an object, but its texture is null, which leads to
    // the false at the end.
    if (_picture)
        fill.texture = _picture->texture;
    else if (const auto* texture = std::get_if<TexturePtr>(&_paint))
        fill.texture = *texture;
    else if (const auto* bitmap = std::get_if<std::shared_ptr<Bitmap>>(&_paint); bitmap && *bitmap)
        fill.texture = (*bitmap)->texture();

    // For a sheet frame the texture can have come only from _picture, so testing the texture also
    // guards the dereference below.
    if (const auto* frame = std::get_if<SheetFrame>(&_paint); frame && fill.texture) {
        const std::optional<Bounds> bounds = boundsOf(*frame);
        if (!bounds)
            return false;
        fill.region = regionOf(*bounds, *_picture);
    }
    return fill.texture != nullptr;
}

void Shape::applyEffect(DrawCommand& command, float time) {
    render::Fill& fill = command.fill;
    // Effects are measured against the whole texture as it would appear, not just the part shown.
    // If a box 50 wide shows a region 0.25 wide, the whole is 200 wide.
    const auto* box = std::get_if<render::Box>(&command.figure);
    const Size shown = box ? box->bounds.size() : size();
    const Size whole{shown.width / fill.region.width(), shown.height / fill.region.height()};

    const std::optional<Point> blur = EffectLibrary::blurOf(*effect);
    if (!blur) {
        command.shading = services().effects.shadingFor(*effect, whole, time);
    } else if (fill.texture && whole.width > 0 && whole.height > 0) {
        // As a fraction of the whole texture: a deviation of 4 on a width of 200 becomes 0.02.
        const Point deviation{blur->x / whole.width, blur->y / whole.height};
        // The fraction depends on the size shown, so resizing the shape makes a new blur, as does
        // a new texture or strength. Otherwise the last result is reused from frame to frame.
        if (_blur.source != fill.texture || _blur.deviation != deviation)
            _blur = {fill.texture, deviation, render::blurred(fill.texture, deviation)};
        fill.texture = _blur.result;
    }
}

Rect::Rect(Display& display, Size size, float cornerRadius) : Shape(display), cornerRadius(cornerRadius), _size(size) {}

void Rect::paint(Canvas& canvas, const Pen& pen) {
    paintFigure(canvas, pen, {render::Box{Bounds::around({}, _size), cornerRadius}});
}

Image::Image(Display& display, Path path, std::optional<Size> size) : Rect(display, {}) {
    setFill(display.imageFilter ? display.imageFilter(path) : std::move(path));
    // Reads the picture that setFill() has just loaded, so the order matters. One that could not
    // be loaded has no size, and the image is then 0 by 0 unless a size was given.
    Rect::setSize(size.value_or(picture()->size));
}

// The frame's box is looked up for the size before the frame is moved into the fill.
Image::Image(Display& display, SheetFrame frame, std::optional<Size> size)
    : Rect(display, size.value_or(boundsOf(frame).value_or(Bounds{}).size())) {
    setFill(std::move(frame));
}

Image::Image(Display& display, std::shared_ptr<Bitmap> bitmap, Size size) : Rect(display, size) {
    setFill(std::move(bitmap));
}

Image::Image(Display& display, TexturePtr texture, Size size) : Rect(display, size) {
    setFill(std::move(texture));
}

Circle::Circle(Display& display, float radius) : Shape(display), radius(radius) {}

std::optional<Bounds> Circle::extent(const Transform& transform) const {
    const auto& [xAxis, yAxis, origin] = transform;
    // The exact box around the transformed circle, which a box around its transformed corners
    // would exceed under rotation. With radius 10 and x scaled by 2, it is 40 by 20; with a plain
    // rotation by any angle it stays 20 by 20.
    return Bounds::around(origin, Size{std::hypot(xAxis.x, yAxis.x), std::hypot(xAxis.y, yAxis.y)} * (2 * radius));
}

void Circle::paint(Canvas& canvas, const Pen& pen) {
    // A box whose corner radius is half its side is a circle.
    paintFigure(canvas, pen, {render::Box{Bounds::around({}, size()), radius}});
}

Polygon::Polygon(Display& display, std::vector<Point> vertices) : Shape(display) {
    // Shifts the vertices so that the centre of their box becomes the origin. For (0, 0), (10, 0)
    // and (10, 20) the centre is (5, 10), so they become (-5, -10), (5, -10) and (5, 10), and the
    // size is 10 by 20.
    const Bounds box = render::boundsOf(vertices);
    for (Point& vertex : vertices)
        vertex -= box.centre();
    _vertices = std::make_shared<const std::vector<Point>>(std::move(vertices));
    _size = box.size();
}

std::optional<Bounds> Polygon::extent(const Transform& transform) const {
    return render::boundsOf(*_vertices, transform);
}

void Polygon::paint(Canvas& canvas, const Pen& pen) {
    paintFigure(canvas, pen, {render::Contour{_vertices}});
}

// The list begins with one default point, which stands for `from` itself, since points are kept
// relative to it and the object is placed there.
Line::Line(Display& display, Point from, Point to)
    : Shape(display), _start(from), _points(std::make_shared<const std::vector<Point>>(1)) {
    setPosition(from);
    strokeWidth = 1;
    append(to);
}

void Line::append(Point point) {
    // The points are copied into a new list instead of changed in place, because paint() shares
    // the list with the contours it hands out. Each append therefore costs time in proportion to
    // the line's length.
    std::vector<Point> points = *_points;
    // Measured from the first point given, not from the current position, so a line that has been
    // moved takes new points as if it had not.
    points.push_back(point - _start);
    _points = std::make_shared<const std::vector<Point>>(std::move(points));
}

Size Line::size() const {
    return extent({})->size();
}

std::optional<Bounds> Line::extent(const Transform& transform) const {
    return render::inflated(render::boundsOf(*_points, transform), render::strokeThickness(strokeWidth, transform) / 2);
}

void Line::paint(Canvas& canvas, const Pen& pen) {
    if (strokeWidth > 0)
        paintEdge(canvas, pen, {render::Contour{_points, false}});
}

} // namespace platform
