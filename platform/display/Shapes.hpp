#pragma once

#include "platform/display/DisplayObject.hpp"

namespace platform {

/// Anything with a fill and a stroke.
class Shape : public DisplayObject {
public:
    /// Tints the paint.
    Colour fillColour;
    Colour strokeColour;
    float strokeWidth = 0;
    std::optional<Effect> effect;
    BlendMode blendMode = BlendMode::Normal;

    /// Stretched over the shape. A picture is decoded when it is first drawn.
    void setFill(Paint paint);
    const Paint& fill() const { return _paint; }

    Shape* asShape() override { return this; }

protected:
    using DisplayObject::DisplayObject;

    /// Draws the command's figure with the fill and the stroke.
    void paintFigure(render::Canvas& canvas, const render::Pen& pen, render::DrawCommand command);
    /// Draws the command's figure and texture with the fill colour and the effect.
    void paintInside(render::Canvas& canvas, const render::Pen& pen, render::DrawCommand command);
    void paintEdge(render::Canvas& canvas, const render::Pen& pen, render::DrawCommand command) const;
    /// The file behind a paint that has one.
    const Picture* picture() const { return _picture.get(); }

private:
    /// The last blur, which is good until the fill or the effect changes.
    struct Blur {
        TexturePtr source;
        Point deviation;
        TexturePtr result;
    };

    bool applyPaint(render::DrawCommand& command) const;
    void applyEffect(render::DrawCommand& command, float time);

    Paint _paint;
    std::shared_ptr<const Picture> _picture;
    Blur _blur;
};

class Rect : public Shape {
public:
    Rect(Display& display, Size size, float cornerRadius = 0);

    float cornerRadius;

    Size size() const override { return _size; }
    void setSize(Size size) override { _size = size; }

protected:
    void paint(render::Canvas& canvas, const render::Pen& pen) override;

private:
    Size _size;
};

/// A rectangle filled with a picture. A missing or damaged file is logged and draws nothing.
class Image : public Rect {
public:
    /// At the picture's own size in content units unless one is given.
    Image(Display& display, Path path, std::optional<Size> size = {});
    Image(Display& display, SheetFrame frame, std::optional<Size> size = {});
    Image(Display& display, std::shared_ptr<Bitmap> bitmap, Size size);
    Image(Display& display, TexturePtr texture, Size size);
};

class Circle final : public Shape {
public:
    Circle(Display& display, float radius);

    float radius;

    Size size() const override { return {2 * radius, 2 * radius}; }
    void setSize(Size size) override { radius = size.width / 2; }

private:
    std::optional<Bounds> extent(const render::Transform& transform) const override;
    void paint(render::Canvas& canvas, const render::Pen& pen) override;
};

/// Any simple polygon, centred on the box around its vertices.
class Polygon final : public Shape {
public:
    Polygon(Display& display, std::vector<Point> vertices);

    Size size() const override { return _size; }

private:
    std::optional<Bounds> extent(const render::Transform& transform) const override;
    void paint(render::Canvas& canvas, const render::Pen& pen) override;

    std::shared_ptr<const std::vector<Point>> _vertices;
    Size _size;
};

/// A stroked path through points in the parent's coordinates, one unit wide at first.
class Line final : public Shape {
public:
    Line(Display& display, Point from, Point to);

    void append(Point point);

    Size size() const override;

private:
    std::optional<Bounds> extent(const render::Transform& transform) const override;
    Point anchorPoint() const override { return {}; }
    void paint(render::Canvas& canvas, const render::Pen& pen) override;

    /// The first point, from which the others are measured.
    Point _start;
    std::shared_ptr<const std::vector<Point>> _points;
};

} // namespace platform
