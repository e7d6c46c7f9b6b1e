/*
 * Runs the real engine off screen for tests, over a scratch folder and a virtual clock. Time moves
 * only through step, which advances the clock by one frame and then runs the engine, so waiting
 * for seconds of play costs little real time. Input goes through send, which steps until the
 * engine has taken it in. A restart builds a new engine over the same folder and clock, while the
 * collected log lines stay with this object.
 */
#include "tests/support/HeadlessEngine.hpp"

#include "platform/base/EventBus.hpp"
#include "platform/display/Display.hpp"
#include "platform/files/Locations.hpp"
#include "platform/net/Http.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <thread>

namespace test {

using namespace platform;
namespace fs = std::filesystem;

namespace device {
SystemInfo desktop() {
    return {};
}
// Fields left out here and in the devices below keep the defaults of SystemInfo, so this one
// differs from the desktop only in its environment.
SystemInfo simulator() {
    return {.environment = "simulator"};
}
SystemInfo macOS() {
    return {.platform = "macos"};
}
SystemInfo windows() {
    return {.platform = "win32", .architecture = "x64"};
}
SystemInfo web() {
    return {.platform = "html5", .environment = "browser", .model = "Browser", .architecture = "wasm"};
}
SystemInfo phone() {
    return {.platform = "ios", .model = "iPhone", .architecture = "arm64"};
}
SystemInfo television() {
    return {.platform = "tvos", .model = "Apple TV", .architecture = "arm64"};
}
SystemInfo console() {
    return {.platform = "nx64", .model = "Console", .architecture = "arm64"};
}
SystemInfo androidPhone() {
    return {.platform = "android", .model = "Phone", .architecture = "arm64", .androidApiLevel = 30};
}
} // namespace device

HeadlessEngine::HeadlessEngine(HeadlessOptions options)
    : _options(std::move(options)),
      _disk(fs::temp_directory_path() / "velmarine-test-XXXXXX"),
      _clock(std::make_shared<VirtualClock>()) {
    // A folder given in the options is used as it is. Otherwise mkdtemp makes one and writes its
    // name over the six X's in _disk itself.
    if (!_options.disk.empty())
        _disk = _options.disk;
    else if (!mkdtemp(_disk.data()))
        throw std::runtime_error("No scratch folder could be made.");
    // The first engine is made the same way as every later one.
    restart();
}

HeadlessEngine::~HeadlessEngine() {
    // The engine goes before its folder is removed. Errors of the removal are ignored, as a
    // destructor must not throw, and a folder given by the options stays.
    _engine.reset();
    std::error_code ignored;
    if (_options.disk.empty())
        fs::remove_all(_disk, ignored);
}

void HeadlessEngine::restart() {
    const std::vector<std::string> shipped = findResourceRoots();
    // The roots are listed topmost first: the scratch resources, then the fixtures in their given
    // order, then the shipped ones. A file written by a test thus hides a fixture's, which hides
    // the shipped one. The fixtures are looked for below the last shipped root.
    Files::Roots roots{{_disk + "/resources"}, _disk + "/documents", _disk + "/temporary"};
    for (const std::string& fixture : _options.fixtures)
        roots.resources.push_back(shipped.back() + "/tests/fixtures/" + fixture);
    roots.resources.insert(roots.resources.end(), shipped.begin(), shipped.end());

    // Destroys the old engine first. Assigning the new one directly would build it while the old
    // one still lived on the same disk.
    _engine.reset();
    _engine = std::make_unique<Engine>(EngineOptions{
        .roots = std::move(roots),
        .system = _options.system,
        .windowSize = _options.windowSize,
        .isOffscreen = true,
        .sound = _options.sound,
        .clock = _clock,
        .seed = _options.seed,
        .logSink =
            [this](Log::Level level, std::string_view line) {
                _lines.emplace_back(line);
                // Everything above plain information is kept in both lists, so hasLogged finds
                // warnings too.
                if (level != Log::Level::Info)
                    _warnings.emplace_back(line);
            },
        .steam = _options.steam,
        .attribution = _options.attribution,
    });
    // Subscribed anew for each engine. The flag is read when an error comes, so expectErrors also
    // works after construction.
    _errors = _engine->events.on<UnhandledError>([this](const UnhandledError& error) {
        if (!_areErrorsExpected)
            ADD_FAILURE() << "Unhandled error: " << error.message;
    });
}

void HeadlessEngine::step(int frames) {
    for (int i = 0; i < frames; ++i) {
        // The clock moves first, so that the frame already sees its new time.
        _clock->advance(frameMilliseconds);
        _engine->step();
    }
}

void HeadlessEngine::wait(double milliseconds) {
    // Rounds up to whole frames. The small subtraction keeps rounding noise from adding one: a
    // quotient of 30.0000001 gives 30 frames, and 30.2 gives 31.
    step(int(std::ceil(milliseconds / frameMilliseconds - 1e-6)));
}

bool HeadlessEngine::waitUntil(const std::function<bool()>& condition, double milliseconds) {
    // The condition is tested before any frame, so one that holds already costs no time, and with
    // a limit of zero it is still tested once. The deadline is in virtual time.
    for (const double deadline = _clock->now() + milliseconds; !condition(); step())
        if (_clock->now() >= deadline)
            return false;
    return true;
}

void HeadlessEngine::waitForNetwork() {
    // Replies come in real time, which the virtual clock does not pass, so each frame also sleeps
    // for a real millisecond. At least one frame runs, even with nothing under way.
    for (step(); _engine->http.isBusy(); step())
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void HeadlessEngine::send(Input::Report report) {
    _engine->input.report(std::move(report));
    while (_engine->input.hasPendingReports())
        step();
    // A button takes a second frame to settle into "pressed" or "released".
    step();
}

void HeadlessEngine::moveMouse(Point position) {
    send(Input::MouseMove{position});
}

void HeadlessEngine::mouseDown(Input::MouseButton button) {
    send(Input::MouseClick{button, true});
}

void HeadlessEngine::mouseUp(Input::MouseButton button) {
    send(Input::MouseClick{button, false});
}

void HeadlessEngine::click(Point position) {
    // Move, press and release are sent apart, so the game sees the pointer arrive before the
    // button goes down.
    moveMouse(position);
    mouseDown();
    mouseUp();
}

void HeadlessEngine::drag(Point from, Point to, int steps) {
    moveMouse(from);
    mouseDown();
    // With eight steps, the fourth move is at the halfway point and the eighth at the end, before
    // the button is let go.
    for (int i = 1; i <= steps; ++i)
        moveMouse(from + (to - from) * (float(i) / float(steps)));
    mouseUp();
}

void HeadlessEngine::scroll(Point amount) {
    send(Input::MouseWheel{amount});
    step(2);
}

void HeadlessEngine::keyDown(const std::string& key) {
    send(KeyEvent{key, KeyPhase::Down});
}

void HeadlessEngine::keyUp(const std::string& key) {
    send(KeyEvent{key, KeyPhase::Up});
}

void HeadlessEngine::pressKey(const std::string& key) {
    keyDown(key);
    keyUp(key);
}

void HeadlessEngine::type(const std::string& text) {
    send(Input::Typing{text});
}

void HeadlessEngine::touch(TouchPhase phase, Point position, int id) {
    send(Input::Finger{id, phase, position});
}

void HeadlessEngine::tap(Point position) {
    // Both calls use the default id, which makes them one finger.
    touch(TouchPhase::Began, position);
    touch(TouchPhase::Ended, position);
}

Colour HeadlessEngine::pixel(Point position) {
    // Content units are turned into pixels, and fractions are cut off. Each call takes a whole
    // screenshot for its one point.
    const Point at = _engine->display.contentToPixel(position);
    return _engine->display.screenshot().pixel(int(at.x), int(at.y));
}

void HeadlessEngine::saveScreenshot(const std::string& fullPath) {
    // The engine saves to a path of its own, so the picture goes to its temporary folder under the
    // same extension and is then copied out, replacing any file there. If saving fails, nothing is
    // copied.
    const Path scratch = Path::temporary("screenshot" + fs::path(fullPath).extension().string());
    ASSERT_TRUE(_engine->display.save(_engine->display.root(), scratch));
    fs::copy_file(*_engine->files.fullPath(scratch), fullPath, fs::copy_options::overwrite_existing);
}

bool HeadlessEngine::hasLogged(std::string_view text) const {
    // Looks at one line at a time, so text that runs across two lines is not found.
    return std::ranges::any_of(_lines, [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

} // namespace test
