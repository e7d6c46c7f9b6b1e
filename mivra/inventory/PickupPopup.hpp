#pragma once

#include "mivra/Context.hpp"

namespace platform {
class Group;
}

namespace mivra {

/// The large picture of a new item, which fades in at the centre of the screen and out again.
class PickupPopup final : private Context {
public:
    explicit PickupPopup(const Context& context) : Context(context) {}

    /// Replaces the popup that is showing. Several items overlap in a row.
    void show(const std::vector<std::string>& itemIDs);
    void hide();
    bool contains(Point point) const;
    void toFront();
    void setTakingPhoto(bool isTakingPhoto);

private:
    void fadeOut();

    Owned<platform::Group> _group;
};

} // namespace mivra
