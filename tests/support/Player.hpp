#pragma once

#include "mivra/props/Prop.hpp"
#include "tests/support/HeadlessGame.hpp"

namespace platform {
class Text;
}

namespace test {

/// Which prop is meant: `"door"`, `{"button", 3}` by its index, or `{"button", {{"letter", "a"}, {"way", "up"}}}`.
struct Target {
    Target(const char* id) : id(id) {}
    Target(std::string id, int index) : id(std::move(id)), keys{{"index", index}} {}
    Target(std::string id, platform::Value::Map keys) : id(std::move(id)), keys(std::move(keys)) {}

    std::string id;
    platform::Value::Map keys = {};
    /// Among those that match, counted from 1 in the stage's order; 0 for any.
    int ordinal = 0;
};

inline Target with(std::string id, std::string key, platform::Value value) {
    return {std::move(id), platform::Value::Map{{std::move(key), std::move(value)}}};
}
Target nth(int ordinal, Target target);
/// The prop, whatever its ID, that leads to a stage.
inline Target wayTo(std::string_view stageName) {
    return with("", "stage", stageName);
}

/// The way in which a game is played.
struct Habits {
    platform::PixelSize windowSize = {1280, 720};
    /// Clicks an item and then the prop, instead of dragging the one onto the other.
    bool selectsItems = false;
    bool isOnPhone = false;
    /// Quits and starts the game again after every step.
    bool restarts = false;
    bool watchesSplash = false;
    std::uint32_t seed = 1;
    /// See `HeadlessOptions::disk`.
    std::string disk = {};
};

/// Plays as a person does: by pointer and keys alone, on props that can really be reached.
///
/// Each step waits for its prop to appear, and afterwards for the game to settle. A step that cannot be taken throws,
/// and a warning in the log (an unknown cue, item, prop or picture) fails the test. With VELMARINE_SHOTS set to a
/// folder, each step leaves a screenshot there.
class Player {
public:
    explicit Player(const Habits& habits = {});
    ~Player();

    /// Leaves the main menu for the game.
    void play();
    /// Begins from a saved game in which the earlier areas are done: in the hub, holding this area's plates.
    void resumeAtArea(int area);

    void click(const Target& target, int times = 1);
    /// For a dial that may stand anywhere.
    void clickUntil(const Target& target, const std::function<bool()>& isRight);
    /// Clicks the way to a stage, and checks that it leads there.
    void visit(std::string_view stageName);
    /// Clicks a prop, and checks that it gave the item.
    void take(const Target& target, std::string_view item);
    /// For a walkthrough that may find its work partly done.
    void takeIfThere(const Target& target, std::string_view item);
    void use(std::string_view item, const Target& target);
    /// On the middle of the scene, for a stage that takes the item anywhere.
    void use(std::string_view item);
    void useAt(std::string_view item, Point point);
    /// Drops the icon of one item on that of another in the satchel.
    void combine(std::string_view item, std::string_view with);
    /// Leaves the item selected.
    void select(std::string_view item);
    void drag(const Target& target, const Target& onto);
    void dragBy(const Target& target, Point travel);
    /// Drags a prop round its own position, clockwise.
    void turn(const Target& target, float degrees);
    void back(int times = 1);
    void type(const std::string& text);
    /// Clicks whatever shows that text, such as a button of the menu.
    void clickText(std::string_view text);
    void wait(double milliseconds);
    void waitUntil(const std::function<bool()>& condition, std::string_view what, double milliseconds = 30'000);
    void waitForStage(std::string_view stageName);
    /// Takes several steps briskly as one, such as the presses of a code, which a restart would undo.
    void inOneGo(const std::function<void()>& steps);

    /// The pieces that the steps are made of, by mouse or by finger.
    Point reach(const Target& target);
    void pressAt(Point point);
    void moveTo(Point point, int frames = 8);
    void release();
    void clickAt(Point point);

    /// What a person could see. A flag stands for what they would remember having done.
    std::string stageName() { return _game.stageName(); }
    Point centre();
    mivra::Prop& prop(const Target& target);
    bool sees(const Target& target);
    bool holds(std::string_view item);
    std::vector<std::string> items();
    std::string caption();
    platform::Value flag(std::string_view scope, std::string_view name);

    HeadlessGame& game() { return _game; }
    const Habits& habits() const { return _habits; }

private:
    std::vector<mivra::Prop*> matches(const Target& target);
    bool isReady();
    void awaitReady();
    void clearTheWayTo(Point point);
    Point iconOf(std::string_view item);
    void finishStep(std::string_view description);
    void takeScreenshot(std::string_view description);
    void reportWarnings();
    [[noreturn]] void giveUp(const std::string& reason);

    Habits _habits;
    HeadlessGame _game;
    Point _pointer;
    bool _isPressing = false;
    double _lastPickup = -1e9;
    int _goDepth = 0;
    int _screenshots = 0;
    std::size_t _warningsReported = 0;
};

/// A point of the screen, clear of the HUD, at which a press goes to the prop. With `evenIfCovered`, one that would
/// if the prop were shown and on top.
std::optional<Point> findReachablePoint(const mivra::Context& context, mivra::Prop& prop, bool evenIfCovered = false);

/// The topmost visible text that reads exactly so, or null.
platform::Text* findText(platform::DisplayObject& object, std::string_view wanted);

} // namespace test
