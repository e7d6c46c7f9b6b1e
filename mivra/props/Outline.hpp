#pragma once

#include "mivra/Context.hpp"

namespace platform {
class DisplayObject;
}

namespace mivra {

/// A hit shape that follows the opaque pixels of an object's picture, however the object is moved, turned or scaled.
class Outline : private Context {
public:
    /// In pixels of the picture's file.
    static constexpr float coarseness = 2;

    /// Traces "<name>-outline.<extension>" where that lies beside the picture, else the picture itself.
    Outline(const Context& context, platform::DisplayObject& visual, const std::string& imagePath, Point offset = {});

    /// The outline of a picture as measured from its centre, at its own size unless it is shown at another. Empty for a
    /// picture that is missing or clear.
    static std::vector<Point> trace(platform::Engine& engine, const std::string& imagePath,
                                    std::optional<Size> shownAt = {});

    /// False when nothing could be traced; the outline then holds no point and has no size.
    bool created() const { return !_vertices.empty(); }
    /// For a point of the screen.
    bool pointInBounds(Point point) const;
    /// At scale 1.
    std::optional<Size> getSize() const;
    std::optional<float> getWidth() const;
    std::optional<float> getHeight() const;

    /// In debug mode, shows the shape while the pointer is on it.
    void update();
    void toFront();
    void destroy();

private:
    std::optional<Point> pointerPosition() const;

    Handle<platform::DisplayObject> _visual;
    /// In the visual's own coordinates.
    std::vector<Point> _vertices;
    Owned<platform::DisplayObject> _polygon;
};

} // namespace mivra
