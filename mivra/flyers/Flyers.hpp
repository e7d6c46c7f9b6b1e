#pragma once

#include "mivra/core/Manager.hpp"
#include "mivra/flyers/FlyerParams.hpp"

namespace platform {
class Group;
}

namespace mivra {

class ExaminePanel;
class Flyer;

/// Two pieces of a document, which join when the secondary's centre lies at `offset` from the primary's.
struct Connection {
    std::string primary;
    std::string secondary;
    Point offset;
};

using SnapGroup = std::vector<Connection>;

/// Keeps the documents that float above the scene, and joins the pieces of snap groups.
class Flyers final : public Manager {
public:
    explicit Flyers(const Context& context);
    ~Flyers() override;

    void postInit() override;
    void update(float dt) override;
    bool input(const PointerEvent& event) override;
    /// The flyers' turn in the once-a-frame pointer chain: the one under the pointer becomes primary.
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

    const SnapGroup* getGroup(std::string_view group) const;
    std::vector<std::string> getFlyersInGroup(std::string_view group) const;
    /// Whether the primary flyer of each connection is shown.
    bool isGroupVisible(std::string_view group) const;
    const Connection* connectionExists(std::string_view group, std::string_view primary,
                                       std::string_view secondary) const;
    /// Joins the pieces that are shown, wherever they lie, and announces the lock if it is new.
    void lockGroup(const std::string& group);
    void unlockGroup(const std::string& group);
    bool isGroupLocked(std::string_view group, bool ignoreVisibility = false) const;
    /// Centres the group's first pair on a point.
    void positionGroup(std::string_view group, Point centre);

private:
    void onEvent(const Event& event);
    void rememberPositions();
    Flyer* offerToTopmost(const std::function<bool(Flyer&)>& offer) const;
    bool offerToPrimary(const PointerEvent& event);
    bool offerToAll(const PointerEvent& event);
    void setPrimary(Flyer* flyer);
    void closeExamination();

    bool isMade(const Connection& connection) const;
    void join(const Connection& connection, Flyer& primary, Flyer& secondary);
    void snap(const SnapGroup& group);
    void updateGroups();
    void restoreLockedGroups();

    std::map<std::string, FlyerDefinition, std::less<>> _definitions;
    std::map<std::string, SnapGroup, std::less<>> _groups;
    float _marginOfError = 0;

    Owned<platform::Group> _visual;
    std::unique_ptr<ExaminePanel> _panel;
    std::vector<Owned<Flyer>> _flyers;
    std::vector<Owned<Flyer>> _fading;
    Handle<Flyer> _primary;
    Handle<Flyer> _lastTouched;
    /// They point into `_groups`.
    std::vector<const Connection*> _connections;
    Value _locks;
    Value _positions;
    Subscription _events;
};

} // namespace mivra
