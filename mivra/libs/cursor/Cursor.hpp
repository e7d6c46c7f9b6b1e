#pragma once

#include "mivra/libs/Member.hpp"

namespace platform {
class Group;
class Shape;
class Task;
} // namespace platform

namespace brondel {

/// Times are in milliseconds.
struct CursorOptions {
    std::optional<platform::Colour> highlightColour = {};
    bool hideWhenIdle = false;
    double idleTime = 3000;
    double idleFadeOutTime = 250;
};

/// One look of the cursor.
struct CursorState {
    /// From an entry of "cursors.cfg".
    static CursorState from(const Value& definition);

    std::string name;
    std::string image = {};
    /// From the cursor's point to the image's centre, in fractions of the image's size.
    Point offset = {};
    platform::Colour fillColour = {};
};

/// The pointer that the game draws itself. It stays on the screen, and fades when it has been left alone.
class Cursor : Member {
public:
    using Member::Member;

    /// Makes the cursor, hidden, with a plain circle as its "default" state.
    void init(const CursorOptions& options = {});
    void destroy();
    void update();
    void toFront();

    void createState(const CursorState& definition);
    /// The cursor takes the object over.
    void addState(std::string_view name, platform::Shape& object);
    void destroyState(std::string_view name);
    /// An unknown name keeps the current state.
    void setState(std::string_view name);
    /// Of an unknown name, the current state's object.
    platform::Shape* getState(std::string_view name = {}) const;
    const std::string& getCurrentState() const { return _currentState; }

    void setScale(float scale);
    /// A disabled cursor records the position without moving.
    void setPosition(Point position, bool noWake = false);
    Point getPosition() const;

    void show();
    void hide();
    /// False also while it sleeps.
    bool isVisible() const;
    /// It cannot be enabled on phones and tablets.
    void enable();
    void disable();
    bool isEnabled() const { return !_isDisabled; }

    /// Tints the current state, and every state selected until `unhighlight`.
    void highlight();
    void unhighlight();
    bool isHighlighted() const { return _isHighlighted; }
    void setHighlightColour(platform::Colour colour) { _options.highlightColour = colour; }
    std::optional<platform::Colour> getHighlightColour() const { return _options.highlightColour; }

    void sleep(bool immediately = false);
    void wakeUp();
    bool isIdle() const { return _isIdle; }
    bool isAwake() const { return !_isIdle; }
    void enableIdleTimer(std::optional<double> idleTime = {}, std::optional<double> fadeOutTime = {});
    void disableIdleTimer();
    bool isIdleTimerEnabled() const { return _options.hideWhenIdle; }
    void startIdleTimer();

    bool onMobile() const;
    bool onDesktop() const;
    bool onConsole() const;
    bool inSimulator() const;

private:
    Point keptOnScreen(Point position) const;

    CursorOptions _options;
    Owned<platform::Group> _visual;
    Named<Owned<platform::Shape>> _states;
    std::string _currentState;
    std::optional<Point> _position;
    std::optional<Point> _lastPosition;
    Owned<platform::Task> _fade;
    Owned<platform::Task> _idleTimer;
    bool _isDisabled = false;
    bool _isIdle = false;
    bool _isHighlighted = false;
};

} // namespace brondel
