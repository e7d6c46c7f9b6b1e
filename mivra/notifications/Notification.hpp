#pragma once

#include "mivra/notifications/NotificationParams.hpp"

namespace platform {
class Group;
class Task;
} // namespace platform

namespace mivra {

/// One banner. It waits hidden, slides in at the top when its event comes, and slides out for good when it is cleared.
class Notification final : public platform::Object, private Context {
public:
    /// The flags in which a slot remembers its banners, as maps from ID to true.
    static constexpr std::string_view shownFlag = "notifications-shownNotifications";
    static constexpr std::string_view clearedFlag = "notifications-clearedNotifications";

    struct Style {
        std::string font;
        /// Of every slide, in milliseconds.
        double slideTime;
    };

    Notification(const Context& context, NotificationParams params, Style style, platform::Group& parent);

    const std::string& getID() const { return _params.id; }
    platform::Group& getVisual() const { return *_visual; }
    /// False as soon as it starts to slide out.
    bool isVisible() const { return _isVisible; }
    bool isClearing() const { return _isClearing; }
    /// The height at which it stands, or to which it is sliding.
    float place() const { return _y; }
    Size size() const;

    /// Unless forced, only if it is new to this slot and its restrictions allow.
    void show(bool force = false);
    void hide();
    void clear();
    void nudgeDown() { nudge(1); }
    void nudgeUp() { nudge(-1); }
    void toFront();
    /// Draws a visible banner anew, for the screen and the settings as they are now.
    void redraw();

    bool pointInBounds(Point point) const;
    /// A press and release on the banner clears it.
    bool input(const PointerEvent& event);
    void onEvent(const Event& event);

private:
    void onDestroy() override;
    bool mayShow() const;
    bool isSwitchedOff() const;
    void onStageLoaded(const std::string& stage);
    void onFlagSet(const Event& event);
    void onCameraEvent(const Event& event);
    void remember(std::string_view flag);
    void nudge(float steps);
    void slideToPlace();

    NotificationParams _params;
    Style _style;
    Owned<platform::Group> _visual;
    /// Where it stands, or is sliding to.
    float _y = 0;
    Owned<platform::Task> _delay;
    Owned<platform::Task> _fade;
    Owned<platform::Task> _slide;
    bool _isVisible = false;
    bool _isClearing = false;
    bool _isPressed = false;
};

} // namespace mivra
