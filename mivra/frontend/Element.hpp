#pragma once

#include "mivra/core/Event.hpp"
#include "mivra/frontend/Style.hpp"
#include "platform/display/Group.hpp"

namespace mivra::menu {

class Element;
class Screen;

struct WidgetEvent {
    enum class Phase { Pressed, Released, ValueChanged, Highlighted, Unhighlighted };

    Phase phase;
    const std::string& id;
    Element& element;
    /// With `ValueChanged`.
    Value value = {};
    /// With `Highlighted`.
    bool manuallySelected = false;
};

using Listener = std::function<void(const WidgetEvent&)>;

/// The listener of a menu choice, which acts when its button is let go.
Listener onRelease(std::function<void()> action);

/// A widget of a menu. Its screen makes it, with `Screen::newElement`, and hands it input and time.
class Element : public platform::Group, protected Context {
public:
    enum class Kind { Button, CheckBox, Image, Label, RadioBox, Scrollbar, ScrollView, Slider, TextField };

    Kind kind() const { return _kind; }
    const std::string& getID() const { return _id; }
    const std::string& getUUID() const { return _uuid; }
    Screen& getScreen() const { return _screen; }

    void show() { isVisible = true; }
    void hide() { isVisible = false; }
    void toggle() { isVisible = !isVisible; }

    /// Both report at every call.
    void highlight(bool manuallySelected = false);
    void unhighlight();
    bool isHighlighted() const { return _isHighlighted; }
    bool isFocus() const;
    bool isSelectable() const { return _kind == Kind::Button || _kind == Kind::CheckBox || _kind == Kind::Slider; }
    bool isThisMyTabIndex(std::optional<int> index) const { return tabIndex && tabIndex == index; }

    virtual void update(float /*dt*/) {}
    /// Takes or gives up the screen's focus as the pointer comes and goes. True consumes the event.
    virtual bool input(const PointerEvent& event);
    virtual void tap(const TapEvent&) {}
    /// The pointer was let go, wherever that was and whichever widget took the event; or the screen was hidden.
    virtual void endPress() {}
    /// Where one of the widget's own points of interest is on the screen.
    std::optional<Point> getPOIPosition(std::string_view poiID) const;

    /// The place among the screen's visible selectable widgets, counted from 1.
    std::optional<int> tabIndex;

protected:
    Element(platform::Display& display, Screen& screen, Kind kind, std::string id = {}, Listener listener = {});

    void onDestroy() override;
    virtual void refreshModeFilter() {}

    const Style& style() const;
    void report(WidgetEvent::Phase phase, Value value = {});
    /// Lets keys and controllers reach the object.
    void registerPointOfInterest(platform::DisplayObject& object, const std::string& poiID);
    const std::string& idOrUUID() const { return _id.empty() ? _uuid : _id; }
    /// Whether the widget is highlighted by something that can press it: a finger, or the cursor.
    bool isPointedAt(const PointerEvent& event) const;
    void giveUpFocus();

private:
    Screen& _screen;
    Kind _kind;
    std::string _id;
    std::string _uuid;
    Listener _listener;
    bool _isHighlighted = false;
    std::map<std::string, Handle<platform::DisplayObject>, std::less<>> _pointsOfInterest;
    Subscription _events;
};

/// Two kinds that add nothing to the base yet.
class RadioBox final : public Element {
public:
    RadioBox(platform::Display& display, Screen& screen) : Element(display, screen, Kind::RadioBox) {}
};

class Scrollbar final : public Element {
public:
    Scrollbar(platform::Display& display, Screen& screen) : Element(display, screen, Kind::Scrollbar) {}
};

} // namespace mivra::menu
