#pragma once

#include "mivra/flyers/FlyerParams.hpp"
#include "mivra/flyers/SnapGroups.hpp"

namespace platform {
class Group;
}

namespace mivra {

class ExaminePanel;
class Flyer;

/// Keeps the documents that float above the scene: the pictures of examined items, and popped-out photos and hints.
class Flyers final : public SnapGroups {
public:
    explicit Flyers(const Context& context);
    ~Flyers() override;

    void postInit() override;
    void update(float dt) override;
    bool input(const PointerEvent& event) override;
    /// The flyers' turn in the once-a-frame pointer chain: the one under the pointer becomes primary. The
    /// examine panel keeps the pointer from the props beneath it.
    bool pointer(const PointerEvent& event);
    bool tap(const TapEvent& event) override;
    void reset() override;

    /// Null if the name is taken; an object given as content then stays the caller's.
    Flyer* createFlyer(const FlyerContent& content, FlyerParams params = {});
    Flyer* getFlyer(std::string_view name) const;
    const FlyerDefinition* getFlyerDefinition(std::string_view name) const;
    bool isFlyerVisible(std::string_view name) const { return getFlyer(name) != nullptr; }
    int countFlyers(bool onlyPanelFlyers = false) const;
    /// The flyer counts as gone at once, even while it fades for `fade` milliseconds.
    void removeFlyer(std::string_view name, std::optional<double> fade = {});
    void removeAllFlyers(std::optional<double> fade = {});

    /// The flyer under the current touch.
    Flyer* getPrimaryFlyer() const { return _primary.get(); }
    Flyer* getLastTouchedFlyer() const { return _lastTouched.get(); }
    void setLastTouchedFlyer(Flyer& flyer);
    void releaseCurrentFlyer();

    /// Tries a few places for one that no other flyer covers.
    Point getFreePosition(Flyer& flyer) const;
    /// Those of the examine panel, once there has been one.
    std::optional<Bounds> getBounds() const;
    /// Whether a flyer covers the point.
    bool pointInBounds(Point point) const;
    bool pointInPanel(Point point) const;
    void sendAllFlyersToFront();
    void hide();
    void show();

private:
    void onEvent(const Event& event);
    void rememberPositions();
    std::optional<Point> savedPosition(std::string_view name) const;
    Flyer* offerToTopmost(const std::function<bool(Flyer&)>& offer) const;
    bool offerToPrimary(const PointerEvent& event);
    bool offerToAll(const PointerEvent& event);
    void setPrimary(Flyer* flyer);
    void release(Point position);

    std::map<std::string, FlyerDefinition, std::less<>> _definitions;
    Owned<platform::Group> _visual;
    std::unique_ptr<ExaminePanel> _panel;
    std::vector<Owned<Flyer>> _flyers;
    std::vector<Owned<Flyer>> _fading;
    Handle<Flyer> _primary;
    Handle<Flyer> _lastTouched;
    Value _positions;
    Subscription _events;
};

} // namespace mivra
