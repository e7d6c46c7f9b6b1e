#pragma once

#include "mivra/core/Manager.hpp"
#include "mivra/locations/Location.hpp"

#include <span>

namespace platform {
class Task;
}

namespace mivra {

class MapScreen;

/// Knows which area and location the player is in and which are unlocked, and travels between them on the map.
///
/// Only the locations of the current area are registered, and only those can be unlocked or travelled to.
class Locations final : public Manager {
public:
    explicit Locations(const Context& context);
    ~Locations() override;

    void update(float dt) override;
    bool input(const PointerEvent& event) override;
    void button(const ButtonEvent& event) override;
    void onLoad(const std::string& slotName) override;
    void reset() override;

    /// Takes effect shortly, once the calling stage has become current, unless another call comes first.
    void setArea(std::string_view areaID, bool skipUnlocks = false);
    const Area* getArea() const { return _area; }
    const Area* getAreaFromID(std::string_view areaID) const;
    bool hasAreaBeenVisited(std::string_view areaID) const;
    /// The area's first location that holds the stage.
    const Location* isStageInArea(std::string_view stageName, std::string_view areaID) const;

    /// The ID of the location that the player was last found in.
    const std::optional<std::string>& getLocation();
    /// A registered location, else one of any area.
    const Location* getLocationFromID(std::string_view id) const;
    std::span<const Location> getRegisteredLocations() const;
    bool currentlyInLocation(std::string_view id) const;
    bool hasLocationBeenVisited(std::string_view id) const;
    bool isStageInLocation(std::string_view stageName, std::string_view id) const;
    void changeLocation(const std::string& id);

    bool isLocationUnlocked(std::string_view id) const;
    /// Whether an unlocked location has yet to be visited.
    bool newLocationsAvailable() const;
    int countAvailable() const { return int(_unlocked.size()); }
    /// Announces a location that the player has not seen. `force` lists and announces it even a second time.
    void unlockLocation(const std::string& id, bool silent = false, bool force = false);
    void lockLocation(const std::string& id);
    void lockAllLocations() { _unlocked.clear(); }
    void unregisterAllLocations() { _registered = nullptr; }
    void onItemExamine(std::string_view itemID);

    /// Whether the map is kept from the player.
    bool disabled() const { return _isDisabled; }
    void open();
    /// Shows the HUD, whether or not the map was open.
    void close();
    bool isOpen() const;
    MapScreen& getMapScreen() const { return *_map; }

private:
    void onEvent(const Event& event);
    void registerCommands();
    void enterArea(const std::string& areaID, bool skipUnlocks);
    void unlockOnArrival();
    const Location* findRegistered(std::string_view id) const;
    bool isUnlockRuleMet(const Location& location) const;
    void announce(const Location& location);
    void markVisited(const std::string& id);
    void saveUnlessOnConsole();

    Areas _areas;
    bool _isDisabled = false;
    const Area* _area = nullptr;
    const Area* _registered = nullptr;
    std::optional<std::string> _location;
    std::vector<std::string> _unlocked;
    Value _visitedLocations;
    Value _visitedAreas;
    std::unique_ptr<MapScreen> _map;
    Owned<platform::Task> _areaChange;
    Subscription _events;
};

} // namespace mivra
