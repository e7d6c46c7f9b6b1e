/*
 * Chooses the file of a video by colour mode and device, and plays it through one of two players.
 * The native player is made in the constructor, the Theora one in load, so at most one of them is
 * ever set, and the playback methods simply address whichever is there. Both report to
 * onPlayerEvent, which keeps the state and passes the phase on to the listener.
 */
#include "mivra/props/visuals/VideoVisual.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/libs/video/VideoPlayer.hpp"
#include "mivra/props/Definition.hpp"
#include "platform/display/Display.hpp"
#include "platform/files/Files.hpp"

namespace mivra {

namespace {

/// The first mode that is on names the variant of the file.
constexpr std::pair<const char*, const char*> modeVariants[] = {
    {"graphicsRetroModeEnabled", "-pixellated"},
    {"graphicsSepiaModeEnabled", "-sepia"},
    {"graphicsGrayscaleModeEnabled", "-greyscale"},
};

} // namespace

VideoVisual::VideoVisual(platform::Display& display, const Context& context, const Value& definition,
                         const std::string& folder)
    : Group(display),
      Context(context),
      _plugin(Brondel.Device.isWindows() ? Plugin::Theora : Plugin::Native),
      _size(definition::size(definition).value_or(Size{})),
      _duration(definition["duration"].optionalReal()),
      _playsWhenLoaded(definition["autoPlay"]) {
    const std::string file = definition["path"].text();
    // rfind gives npos when there is no dot, and substr would throw on that, so min turns it into
    // the length and the extension becomes empty. "intro.mp4" has its dot at 5 and splits into
    // "intro" and ".mp4".
    const std::size_t dot = std::min(file.rfind('.'), file.size());
    _baseName = folder + "/" + file.substr(0, dot);
    _extension = file.substr(dot);

    if (_plugin == Plugin::Native) {
        _native = add<platform::Video>(engine, _size);
        // Subscribed before load, so that no phase of the loading is missed.
        _nativeEvents = _native->changed.subscribe([this](Phase phase) { onPlayerEvent(phase); });
    }
    // autoPlay implies loading, because playback starts once the video is loaded.
    if (definition["autoLoad"] || _playsWhenLoaded)
        load();
}

// The header merely declares brondel::VideoPlayer, so the destructor is defined here, where the
// type is complete.
VideoVisual::~VideoVisual() = default;

/// The colour mode's own version of the video, provided that the game has one.
std::string VideoVisual::chooseName() const {
    // The order of the table decides: with retro and sepia both on, "-pixellated" is tried. If
    // that file is missing, the plain name is used and sepia is not tried.
    for (const auto& [setting, variant] : modeVariants)
        if (Brondel.Settings.get(setting)) {
            const std::string name = _baseName + variant;
            const std::string file = name + chooseSuffix(name) + (_plugin == Plugin::Theora ? ".ogv" : _extension);
            return engine.files.exists(file) ? name : _baseName;
        }
    return _baseName;
}

std::string VideoVisual::chooseSuffix(const std::string& name) const {
    const brondel::Device& device = Brondel.Device;
    const std::string suffix = device.isWindows() || device.isSimulator() ? "@2x" : engine.display.imageSuffix();
    return !device.isIPad() && engine.files.exists(name + suffix + _extension) ? suffix : "";
}

void VideoVisual::load() {
    const std::string name = chooseName();
    const std::string suffix = chooseSuffix(name);
    if (_plugin == Plugin::Theora)
        loadTheora(name, suffix);
    else if (_native)
        _native->load(name + suffix + _extension);

    // A variant file already carries the look of its mode, so the filter is put on the plain video
    // alone, and not at all when a snapshot filters the stage.
    if (name == _baseName && !Brondel.Settings.get("graphicsUseSnapshots"))
        for (platform::DisplayObject* picture : children())
            mivra.applyModeFilter(*picture, true);
}

void VideoVisual::loadTheora(const std::string& name, const std::string& suffix) {
    _theora = engine.lifetimes.make<brondel::VideoPlayer>(engine);
    _theora->scaffold({}, _size, name + suffix + ".ogv", _duration, [this](bool) { onPlayerEvent(Phase::Ended); });
    _theora->render(*this);
    // The first sound file found wins, in this order. It shares the video's name, variant
    // included, but has no scale suffix.
    for (const char* extension : {".wav", ".opus", ".mp3"})
        if (engine.files.exists(name + extension)) {
            _theora->audioMixin(name + extension);
            break;
        }

    // No Ready phase arrives from this player, so loading is marked as done and playback started
    // right here.
    _isLoaded = true;
    if (_playsWhenLoaded)
        play();
}

void VideoVisual::onPlayerEvent(Phase phase) {
    if (phase == Phase::Ready) {
        _isLoaded = true;
        if (_playsWhenLoaded)
            play();
    } else if (phase == Phase::Ended) {
        // Once ended, the native player is gone, and later calls of load, play, pause or resume
        // pass it by.
        _native.reset();
    }
    // A copy is called, so a listener may replace itself through setListener while it is running.
    if (const Listener listener = _listener)
        listener(phase);
}

void VideoVisual::play() {
    if (_native)
        _native->play();
    if (_theora)
        _theora->play();
}

void VideoVisual::pause() {
    if (_native)
        _native->pause();
    if (_theora)
        _theora->pause();
}

void VideoVisual::resume() {
    if (_native)
        _native->play();
    if (_theora)
        _theora->resume();
}

void VideoVisual::stop() {
    if (_theora)
        _theora->stop();
}

void VideoVisual::onDestroy() {
    // Unsubscribing comes first, so that the teardown sends no more phases here.
    _nativeEvents.reset();
    _theora.reset();
    Group::onDestroy();
}

} // namespace mivra
