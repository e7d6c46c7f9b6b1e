#pragma once

#include "mivra/frontend/Popup.hpp"

namespace mivra::menu {

/// Announces the location of its parameter `location` over the running game, and ends by sending the location's
/// picture flying into the HUD's map button.
class NewLocationBanner final : public Popup {
public:
    NewLocationBanner(platform::Display& display, const Context& context);

    bool input(const PointerEvent&) override { return isVisible; }

private:
    void onShow(const Value& params) override;
    void onHide() override;
    void onUpdate() override;
    void onDestroy() override;

    void clearTheWay();
    void addPictures(const std::string& locationID);
    void enter();
    void flyAway();
    void clear();

    Owned<platform::DisplayObject> _picture;
    /// Where the location has no picture of its name, the caption spells it.
    Owned<platform::DisplayObject> _name;
    Owned<platform::DisplayObject> _star;
    /// Of the picture, in the HUD's group.
    Owned<platform::DisplayObject> _copy;
    /// The timer and the tweens of this showing, which must not reach into the next.
    std::vector<Owned<platform::Task>> _tasks;
};

} // namespace mivra::menu
