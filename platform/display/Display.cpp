/*
 * Turns the display tree into frames, pictures and files. A frame is recorded as draw commands on
 * a canvas and handed to the renderer, which reports whether the window needs a new copy; that
 * answer gathers in `_isWindowStale` until `draw` uses it up. Captures and saved files record one
 * object in the same way, but over an area of their own. A capture keeps its recording as the
 * source of a texture, while `save` rasterises at once. Pictures, fonts and effects are reached
 * through the shared services.
 */
#include "platform/display/Display.hpp"

#include "platform/base/Log.hpp"
#include "platform/display/ActivityIndicator.hpp"
#include "platform/display/DisplayServices.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/files/Files.hpp"
#include "platform/render/ImageCodec.hpp"
#include "platform/render/Renderer.hpp"
#include "platform/render/Tracer.hpp"
#include "platform/system/SystemInfo.hpp"
#include "platform/time/Clock.hpp"

#include <cstring>
#include <utility>

namespace platform {

using render::Transform;

namespace {

bool stretchesContent(const SystemInfo& system) {
    return system.platform == "macos";
}

/// The resolution variant that suits a density.
int imageScaleFor(float pixelsPerUnit, const SystemInfo& system) {
    constexpr float leastForSharp = 1.5f;
    constexpr float leastForSharpest = 4;
    if (pixelsPerUnit < leastForSharp)
        return 1;
    if (system.platform == "macos" || system.platform == "nx64")
        return 3;
    // Here a density of 1.5 up to but not including 4 takes the double size, so 3 gives 2, and 4
    // or more gives 4.
    return pixelsPerUnit < leastForSharpest ? 2 : 4;
}

// The extension alone decides, in lower case; any other name, even one without an extension, gives
// PNG.
render::ImageFormat formatOf(const Path& path) {
    const bool isJpeg = path.name.ends_with(".jpg") || path.name.ends_with(".jpeg");
    return isJpeg ? render::ImageFormat::Jpeg : render::ImageFormat::Png;
}

} // namespace

// Services and renderer are built before the root, and as members go in reverse order, the root is
// destroyed before them. The viewport is already right when the body runs, but `resize` is still
// needed to tell the picture library which variant to prefer.
Display::Display(PixelSize windowPixels, const SystemInfo& system, const Clock& clock, Files& files,
                 Lifetimes& lifetimes, Log& log, std::uint32_t seed)
    : _system(system),
      _clock(clock),
      _files(files),
      _viewport(windowPixels, stretchesContent(system)),
      _services(new DisplayServices{lifetimes, log, {files, log}, {files, log}, EffectLibrary(log), seed}),
      _renderer(std::make_unique<render::Renderer>(log)),
      _root(lifetimes.make<Group>(*this)) {
    resize(windowPixels);
}

// Defined here because the header merely declares the services and the renderer, and `unique_ptr`
// needs their full types to delete them.
Display::~Display() = default;

Insets Display::safeAreaInsets() const {
    return _system.safeAreaInsets;
}

Bounds Display::safeBounds() const {
    const Bounds screen = screenBounds();
    const Insets insets = safeAreaInsets();
    return {screen.xMin + insets.left, screen.yMin + insets.top, screen.xMax - insets.right,
            screen.yMax - insets.bottom};
}

Point Display::pixelToContent(Point pixel) const {
    return Transform::mapping(render::boundsOf(pixelSize()), screenBounds())(pixel);
}

Point Display::contentToPixel(Point content) const {
    return Transform::mapping(screenBounds(), render::boundsOf(pixelSize()))(content);
}

std::string Display::imageSuffix() const {
    return _services->pictures.preferredSuffix();
}

std::optional<Path> Display::findImage(const Path& path) const {
    return _services->pictures.find(path);
}

std::optional<Size> Display::imageSize(const Path& path) const {
    return _services->pictures.measure(path);
}

std::vector<Point> Display::traceOutline(const Path& path, float coarseness) const {
    // Asking for the size first ends with an empty outline when the file is missing or no picture,
    // before anything is loaded.
    if (!imageSize(path))
        return {};
    const std::shared_ptr<const Picture> picture = _services->pictures.load(path);
    // The texture's source must hold a `PixelSource`, or `std::get` throws. Calling it yields the
    // pixels, and null gives an empty outline.
    const auto pixels = picture->texture ? std::get<render::PixelSource>(picture->texture->source)() : nullptr;
    if (!pixels)
        return {};
    std::vector<Point> outline = render::traceOutline(*pixels, coarseness);
    // The tracer works in pixels, so its points are scaled to content units. A picture 100 units
    // wide with 200 pixels across gives a factor of 0.5, used on both axes.
    for (Point& point : outline)
        point = point * (picture->size.width / float(pixels->size.width));
    return outline;
}

void Display::forgetImage(const Path& path) {
    _services->pictures.forget(path);
}

std::size_t Display::textureMemoryUsed() const {
    return _renderer->textureMemoryUsed();
}

void Display::setSystemFont(std::string font) {
    _services->fonts.systemFont = std::move(font);
}

void Display::defineEffect(const EffectDefinition& definition) {
    _services->effects.define(definition);
}

bool Display::hasEffect(std::string_view name) const {
    return _services->effects.has(name);
}

Image& Display::capture(DisplayObject& object, bool includeOffscreen) {
    return addCapture(record(object, captureArea(object, includeOffscreen)));
}

// The recording is finished before the new image joins the tree, so a capture does not contain
// itself.
Image& Display::captureBounds(Bounds bounds) {
    return addCapture(record(root(), bounds));
}

bool Display::save(DisplayObject& object, const Path& path, bool includeOffscreen) {
    const Bounds area = captureArea(object, includeOffscreen);
    if (render::isEmpty(area))
        return false;
    const PixelSize size = render::pixelsFor(area.size(), _viewport.pixelsPerUnit());
    // The object is rasterised at the window's density, so the file has about as many pixels as
    // the object covers on the screen.
    const std::optional<std::string> bytes =
        render::encodeImage(_renderer->rasterise(record(object, area), size, seconds()), formatOf(path));
    // Whatever the library holds for this path is dropped, even if encoding failed and nothing
    // gets written.
    forgetImage(path);
    return bytes && _files.write(path, *bytes);
}

Bitmap Display::screenshot() {
    // A change found here stays marked in `_isWindowStale`, so the next `draw` still copies it to
    // the window.
    updateFrame();
    // The frame is opaque, so its pixels are the same premultiplied or not.
    const render::Pixels frame = _renderer->readFrame();
    Bitmap bitmap(frame.size);
    std::memcpy(bitmap.bytes().data(), frame.data.data(), bitmap.bytes().size());
    return bitmap;
}

void Display::update() {
    _services->stepped();
}

bool Display::draw() {
    updateFrame();
    // The mark is cleared as it is read. After `expose` the copy is made even if the frame itself
    // has not changed.
    if (!std::exchange(_isWindowStale, false))
        return false;
    _renderer->copyFrameToWindow();
    return true;
}

void Display::resize(PixelSize windowPixels) {
    _viewport = Viewport(windowPixels, stretchesContent(_system));
    _services->pictures.prefer(imageScaleFor(_viewport.pixelsPerUnit(), _system));
    expose();
}

float Display::seconds() const {
    return float(_clock.now() / 1000);
}

// The root counts as covering at least the screen. Without the offscreen part its area is
// therefore exactly the screen, however little it holds.
Bounds Display::captureArea(const DisplayObject& object, bool includeOffscreen) const {
    const Bounds own = object.contentBounds();
    const Bounds whole = &object == _root.get() ? render::united(own, screenBounds()) : own;
    return includeOffscreen ? whole : render::intersected(whole, screenBounds());
}

// The pen starts with the ancestors' transform alone, so the object lands where it stands on the
// screen, but their alpha, clips and masks do not apply. Calling `draw` directly skips the
// visibility check, which is why hidden objects show. A destroyed object adds no commands.
render::Recording Display::record(DisplayObject& object, const Bounds& area) {
    render::Canvas canvas(_viewport.pixelsPerUnit(), seconds());
    if (&object == _root.get())
        canvas.draw({}, {render::Box{area}, render::Fill::plain(Colour::grey(0))});
    if (!object.isDestroyed())
        object.draw(canvas, {object.parentToContent()});
    return {std::move(canvas.commands), area};
}

Image& Display::addCapture(render::Recording recording) {
    // Copied first, because the recording may be moved into the texture below.
    const Bounds area = recording.area;
    const PixelSize size = render::pixelsFor(area.size(), _viewport.pixelsPerUnit());
    // An empty area still yields an image, but one without a texture.
    const TexturePtr texture = render::isEmpty(area) ? nullptr : render::Texture::make(size, std::move(recording));
    Image& image = add<Image>(texture, area.size());
    // The area is in content coordinates and the image is a child of the root, so its centre is
    // converted to keep it over the original when the root has been moved.
    image.setPosition(root().contentToLocal(area.centre()));
    return image;
}

void Display::updateFrame() {
    render::Canvas canvas(_viewport.pixelsPerUnit(), seconds());
    // `draw` ignores visibility, so a hidden root has to be skipped here.
    if (_root && _root->isVisible)
        _root->draw(canvas, {});
    if (_isBusy)
        drawActivityIndicator(canvas, contentCentre());
    // Or-ing keeps an earlier mark from `expose` or a screenshot when this frame brings no change.
    _isWindowStale |= _renderer->update({std::move(canvas.commands), screenBounds()}, pixelSize(), canvas.time);
}

} // namespace platform
