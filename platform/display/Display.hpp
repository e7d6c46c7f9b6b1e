#pragma once

#include "platform/display/Group.hpp"
#include "platform/display/Viewport.hpp"

#include <functional>

namespace platform {

class Clock;
class Files;
class Image;
class Log;
struct SystemInfo;

namespace render {
class Renderer;
struct Recording;
} // namespace render

/// The screen: its content area, the root of the tree, and the pictures that are drawn on it.
///
/// The content area follows the window's shape: 320 units high when it is wider than 3:2, otherwise 480 wide.
class Display {
public:
    /// A graphics context must be current.
    Display(PixelSize windowPixels, const SystemInfo& system, const Clock& clock, Files& files, Lifetimes& lifetimes,
            Log& log, std::uint32_t seed);
    ~Display();

    Group& root() { return *_root; }
    /// Makes an object on top of everything: `display.add<Group>()`.
    template <class T, class... Args>
    T& add(Args&&... args) {
        return root().add<T>(std::forward<Args>(args)...);
    }

    Size contentSize() const { return _viewport.content; }
    float contentWidth() const { return contentSize().width; }
    float contentHeight() const { return contentSize().height; }
    Point contentCentre() const { return {contentWidth() / 2, contentHeight() / 2}; }
    /// All that the window shows, in content units; its corner is the screen origin, its size the actual size.
    Bounds screenBounds() const { return _viewport.screen; }
    Insets safeAreaInsets() const;
    Bounds safeBounds() const;
    PixelSize pixelSize() const { return _viewport.pixels; }
    /// Content units per pixel.
    float contentScale() const { return 1 / _viewport.pixelsPerUnit(); }
    Point pixelToContent(Point pixel) const;
    Point contentToPixel(Point content) const;

    /// The resolution variant that suits the window: "", "@2x", "@3x" or "@4x".
    std::string imageSuffix() const;
    /// The file that stands for a picture: the variant that suits the window, else the nearest that exists.
    std::optional<Path> findImage(const Path& path) const;
    /// In content units, read from the file's header. Nothing, and no log line, if it is missing or no picture.
    /// A name that has a suffix of its own is measured by it: "a@2x.png" is as large as "a.png".
    std::optional<Size> imageSize(const Path& path) const;
    /// The outline of the opaque pixels in content units from the picture's top left, to within `coarseness` pixels.
    std::vector<Point> traceOutline(const Path& path, float coarseness) const;
    /// To be called when a picture's file has been replaced or removed.
    void forgetImage(const Path& path);
    std::size_t textureMemoryUsed() const;

    /// When set, these replace the text that a `Text` is made with, and the path that an `Image` is made with.
    std::function<std::string(std::string_view)> textFilter;
    std::function<Path(const Path&)> imageFilter;

    /// The font of a `Text` that names none.
    void setSystemFont(std::string font);
    void defineEffect(const EffectDefinition& definition);
    bool hasEffect(std::string_view name) const;

    /// A picture of the object as it looks now, as a new image on top of everything, placed over the original.
    /// It shows a hidden object too, and costs next to nothing until it is drawn.
    Image& capture(DisplayObject& object, bool includeOffscreen = false);
    /// The same for a part of the screen.
    Image& captureBounds(Bounds bounds);
    /// Writes the object as it looks now, as PNG or JPEG by the extension. False if that fails.
    bool save(DisplayObject& object, const Path& path, bool includeOffscreen = false);
    /// What the window would show now.
    Bitmap screenshot();

    void setActivityIndicator(bool isShown) { _isBusy = isShown; }
    bool isActivityIndicatorShown() const { return _isBusy; }

    /// Moves sprites and particles on by one frame.
    void update();
    /// Draws the frame unless it is the same as the last one drawn, and says whether it did.
    bool draw();
    /// Makes the next `draw` draw.
    void expose() { _isWindowStale = true; }
    void resize(PixelSize windowPixels);

private:
    friend class DisplayObject;

    float seconds() const;
    Bounds captureArea(const DisplayObject& object, bool includeOffscreen) const;
    render::Recording record(DisplayObject& object, const Bounds& area);
    Image& addCapture(render::Recording recording);
    void updateFrame();

    const SystemInfo& _system;
    const Clock& _clock;
    Files& _files;
    Viewport _viewport;
    std::unique_ptr<DisplayServices> _services;
    std::unique_ptr<render::Renderer> _renderer;
    Owned<Group> _root;
    bool _isBusy = false;
    bool _isWindowStale = true;
};

} // namespace platform
