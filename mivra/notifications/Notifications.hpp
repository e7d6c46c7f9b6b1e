#pragma once

#include "mivra/core/Manager.hpp"
#include "mivra/notifications/NotificationParams.hpp"

namespace platform {
class Group;
}

namespace mivra {

class Notification;

/// Tutorial banners. Each waits for its event, shows once in a save slot, and pushes the earlier ones down.
class Notifications final : public Manager {
public:
    explicit Notifications(const Context& context);
    ~Notifications() override;

    void postInit() override;
    void update(float) override;
    bool input(const PointerEvent& event) override;
    void reset() override;

    /// Adds those banners of the camera's course that are not waiting already.
    void setUpCameraTutorial();
    /// Gives the ID, or nothing if a banner has it already.
    std::optional<std::string> add(NotificationParams params);
    Notification* get(std::string_view id) const;
    /// Slides the banner out for good, if it is showing.
    void clear(std::string_view id);
    /// Destroys the banner, and says whether there was one.
    bool remove(std::string_view id);

    int getVisibleCount() const;
    int getFreeSlot() const { return getVisibleCount(); }
    void nudgeDown();
    void nudgeUp();

    /// All banners at once.
    void show();
    void hide();
    bool isVisible() const;
    void toFront();

private:
    void onEvent(const Event& event);
    void redraw();
    float lowering() const;
    /// Oldest first; a copy, since a banner may cause another to be added or removed.
    std::vector<Notification*> banners() const;

    Value _config;
    Owned<platform::Group> _group;
    std::vector<Owned<Notification>> _queue;
    bool _hasCameraTutorial = false;
    Subscription _events;
    Subscription _resizes;
};

} // namespace mivra
