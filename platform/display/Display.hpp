#pragma once

#include "platform/display/Group.hpp"

namespace platform {

class Clock;
class Files;
class Image;
class Log;
struct SystemInfo;

/// The screen: its content area, the root of the tree, and the pictures that are drawn on it.
///
/// The content area follows the window's shape: 320 units high when it is wider than 3:2, otherwise 480 wide.
class Display {
public:
    /// A graphics context must be current.
    Display(PixelSize windowPixels, const SystemInfo& system, const Clock& clock, Files& files, Lifetimes& lifetimes,
            Log& log, std::uint32_t seed);
    ~Display();

    Group& root();
    /// Makes an object on top of everything: `display.add<Group>()`.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return root().add<T>(std::forward<Args>(args)...);
    }

    Size contentSize() const;
    float contentWidth() const { return contentSize().width; }
    float contentHeight() const { return contentSize().height; }
    Point contentCentre() const { return {contentWidth() / 2, contentHeight() / 2}; }
    /// All that the window shows, in content units; its corner is the screen origin, its size the actual size.
    Bounds screenBounds() const;
    Insets safeAreaInsets() const;
    Bounds safeBounds() const;
    PixelSize pixelSize() const;
    /// Content units per pixel.
    float contentScale() const;
    Point pixelToContent(Point pixel) const;
    Point contentToPixel(Point content) const;

    /// The resolution variant that suits the window: "", "@2x", "@3x" or "@4x".
    std::string imageSuffix() const;
    /// The file that stands for a picture: the variant that suits the window, else the nearest that exists.
    std::optional<Path> findImage(const Path& path) const;
    /// In content units, read from the file's header. Nothing, and no log line, if it is missing or no picture.
    std::optional<Size> imageSize(const Path& path) const;
    /// The outline of the opaque pixels in content units from the picture's top left, to within `coarseness` pixels.
    std::vector<Point> traceOutline(const Path& path, float coarseness) const;
    /// To be called when a picture's file has been replaced or removed.
    void forgetImage(const Path& path);
    std::size_t textureMemoryUsed() const;

    /// The font of a `Text` that names none.
    void setSystemFont(std::string font);
    void defineEffect(EffectDefinition definition);
    bool hasEffect(std::string_view name) const;

    /// A picture of the object as it looks now, as a new image on top of everything, placed over the original.
    Image& capture(DisplayObject& object, bool includeOffscreen = false);
    /// The same for a part of the screen.
    Image& captureBounds(Bounds bounds);
    /// Writes the object as it looks now, as PNG or JPEG by the extension. False if that fails.
    bool save(DisplayObject& object, const Path& path, bool includeOffscreen = false);
    /// What the window would show now.
    Bitmap screenshot();

    void setActivityIndicator(bool isShown);
    bool isActivityIndicatorShown() const;

    /// Moves sprites and particles on by one frame.
    void update();
    /// Draws the frame unless it is the same as the last one drawn, and says whether it did.
    bool draw();
    /// Makes the next `draw` draw.
    void expose();
    void resize(PixelSize windowPixels);
};

} // namespace platform
