#pragma once

#include "platform/Engine.hpp"
#include "platform/EngineOptions.hpp"
#include "platform/base/Signal.hpp"
#include "platform/input/Input.hpp"
#include "platform/time/Clock.hpp"

namespace test {

using platform::Point;

/// Devices to pretend to be.
namespace device {
platform::SystemInfo desktop();
platform::SystemInfo simulator();
platform::SystemInfo macOS();
platform::SystemInfo windows();
platform::SystemInfo web();
platform::SystemInfo phone();
platform::SystemInfo androidPhone();
platform::SystemInfo television();
platform::SystemInfo console();
} // namespace device

struct HeadlessOptions {
    platform::SystemInfo system = {};
    platform::PixelSize windowSize = {1280, 720};
    /// Folders below tests/fixtures to lay over the game's resources, topmost first.
    std::vector<std::string> fixtures = {};
    platform::Mixer::Output sound = platform::Mixer::Output::Silent;
    std::shared_ptr<platform::Plugin> steam = {};
    std::shared_ptr<platform::Plugin> attribution = {};
    std::uint32_t seed = 1;
    /// A folder that outlasts the test's process, in place of the scratch disk.
    std::string disk = {};
};

/// The real engine, off screen, on a virtual clock and a scratch disk. It draws only when pixels are asked for.
///
/// Writing a resource (`engine().files.write("game/config/hud.cfg", ...)`) lays it over the shipped one for this
/// test alone. An unhandled error fails the test.
class HeadlessEngine {
public:
    explicit HeadlessEngine(HeadlessOptions options = {});
    ~HeadlessEngine();

    platform::Engine& engine() { return *_engine; }
    platform::Engine* operator->() { return _engine.get(); }
    platform::VirtualClock& clock() { return *_clock; }
    /// A new engine over the same disk and clock. Whatever used the old one must be gone.
    void restart();

    void step(int frames = 1);
    void wait(double milliseconds);
    /// Steps until the condition holds, and says whether it did within the time.
    bool waitUntil(const std::function<bool()>& condition, double milliseconds = 10'000);
    /// Steps until no request is under way.
    void waitForNetwork();

    /// Each of these steps until the game has seen the input through. Points are in content units.
    void moveMouse(Point position);
    void mouseDown(platform::Input::MouseButton button = platform::Input::MouseButton::Primary);
    void mouseUp(platform::Input::MouseButton button = platform::Input::MouseButton::Primary);
    void click(Point position);
    void drag(Point from, Point to, int steps = 8);
    void scroll(Point amount);
    void keyDown(const std::string& key);
    void keyUp(const std::string& key);
    void pressKey(const std::string& key);
    void type(const std::string& text);
    void touch(platform::TouchPhase phase, Point position, int id = 1);
    void tap(Point position);

    /// Draws the frame, and reads one point of it.
    platform::Colour pixel(Point position);
    /// To a PNG or JPEG file anywhere on the real disk.
    void saveScreenshot(const std::string& fullPath);

    /// Whether any line of the log holds the text.
    bool hasLogged(std::string_view text) const;
    const std::vector<std::string>& warnings() const { return _warnings; }
    /// Lets the test go on after unhandled errors.
    void expectErrors() { _areErrorsExpected = true; }

private:
    void send(platform::Input::Report report);

    HeadlessOptions _options;
    std::string _disk;
    std::shared_ptr<platform::VirtualClock> _clock;
    std::vector<std::string> _lines;
    std::vector<std::string> _warnings;
    bool _areErrorsExpected = false;
    std::unique_ptr<platform::Engine> _engine;
    platform::Subscription _errors;
};

} // namespace test
