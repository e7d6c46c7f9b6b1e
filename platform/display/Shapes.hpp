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
    const Paint& fill() const;

    Shape* asShape() override { return this; }

protected:
    using DisplayObject::DisplayObject;
};

class Rect : public Shape {
public:
    Rect(Display& display, Size size, float cornerRadius = 0);

    float cornerRadius;

    Size size() const override { return _size; }
    void setSize(Size size) override { _size = size; }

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
};

class Circle final : public Shape {
public:
    Circle(Display& display, float radius);

    float radius;

    Size size() const override { return {2 * radius, 2 * radius}; }
    void setSize(Size size) override { radius = size.width / 2; }
};

/// Any simple polygon, centred on the box around its vertices.
class Polygon final : public Shape {
public:
    Polygon(Display& display, std::vector<Point> vertices);

    Size size() const override;
};

/// A stroked path through points in the parent's coordinates, one unit wide at first.
class Line final : public Shape {
public:
    Line(Display& display, Point from, Point to);

    void append(Point point);

    Size size() const override;
};

} // namespace platform
