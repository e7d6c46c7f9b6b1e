#pragma once

#include "mivra/props/PropScript.hpp"

namespace platform {
class Circle;
class Task;
} // namespace platform

namespace mivra {

/// The prop script "playerMarker": a bouncing you-are-here mark, or in subtle mode a ring on the ground.
///
/// The stage's data "playerMarker" gives its places, named after the stage that the player came from, a prop that was
/// released or an item that was used.
class PlayerMarker final : public PropScript {
public:
    using PropScript::PropScript;

    bool hasNamedPosition(std::string_view name) const { return getNamedPosition(name).has_value(); }
    /// From the centre of the screen.
    std::optional<Point> getNamedPosition(std::string_view name) const;
    /// Hides the marker and moves it. No name means "default"; one without a place leaves it where it is.
    void setNamedPosition(std::string_view name);

    void onBuild() override;
    void onPostBuild() override;
    void onUpdate(float dt) override;
    void onPropRelease(Prop& released, Point) override;
    bool onItemUse(std::string_view itemID, const ItemTarget&, const PointerEvent&) override;
    void onDestroy() override;

private:
    platform::DisplayObject* marker() const;
    const Value& positions() const;
    bool isSet(std::string_view setting) const;
    bool isWanted() const;
    bool isCovered() const;
    float jumpHeight() const;

    bool mayBounce() const;
    void rise();
    void fall();
    void stopBouncing();
    /// Null while the marker has no group to stand in.
    platform::Circle* drawOnGround() const;
    void createShadow();
    void scaleShadow();
    void createSubtleMarker();
    void onEvent(const Event& event);

    std::string _currentPositionName;
    /// Where the marker's foot rests.
    float _y0 = 0;
    Owned<platform::Task> _arrival;
    Owned<platform::Task> _takeOff;
    std::string _transitionName;
    Owned<platform::Circle> _shadow;
    Owned<platform::Circle> _subtleMarker;
    bool _wasVisible = false;
    Subscription _events;
};

} // namespace mivra
