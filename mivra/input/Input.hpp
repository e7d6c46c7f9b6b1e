#pragma once

#include "mivra/core/Manager.hpp"
#include "mivra/libs/settings/Settings.hpp"

namespace mivra {

/// Binds the game's actions, says whether input is allowed, and moves the cursor between points of interest: the
/// objects that keys and controllers can reach. Points are kept in sections, one for each stage and panel; wherever
/// a section is asked for, an empty name means the current one.
class Input final : public Manager {
public:
    struct Jump {
        Point position;
        std::string id;
    };

    explicit Input(const Context& context);

    void update(float dt) override;
    void button(const ButtonEvent& event) override;

    /// While input is disabled no touch, tap, button or pointer reaches a manager.
    void enable();
    void disable();
    bool isDisabled() const { return _isDisabled; }
    void enableKeyboard() { _isKeyboardDisabled = false; }
    void disableKeyboard() { _isKeyboardDisabled = true; }
    bool isKeyboardDisabled() const { return _isKeyboardDisabled; }

    void setCurrentPOISection(std::string_view section);
    const std::string& getCurrentPOISection() const { return _section; }
    /// Replaces the point of that ID. A point whose object is destroyed drops out by itself.
    void registerPointOfInterest(std::string_view section, platform::DisplayObject& object, std::string_view id);
    void removePointOfInterest(std::string_view section, std::string_view id);
    void clearPointsOfInterest(std::string_view section = {});
    /// In the order of their registration.
    std::vector<platform::DisplayObject*> getPointsOfInterest(std::string_view section = {}) const;
    /// Counted from 1; 0 after a change of section.
    int getCurrentPointOfInterestIndex() const { return _index; }
    platform::DisplayObject* getPointOfInterest(std::string_view section, int index) const;

    /// False only for a point that is hidden.
    bool jumpToPointOfInterest(platform::DisplayObject& object);
    bool jumpToPointOfInterest(int index, std::string_view section = {});
    void jumpToNextPointOfInterest() { stepThroughPoints(1); }
    void jumpToPreviousPointOfInterest() { stepThroughPoints(-1); }
    /// In degrees clockwise from up. Where nothing lies that way, the search turns clockwise.
    void jumpToNearestPointOfInterest(float angle);
    /// The jump since this manager's last update, if there was one.
    const std::optional<Jump>& getCurrentPOIPosition() const { return _jump; }

private:
    struct PointOfInterest {
        std::string id;
        Handle<platform::DisplayObject> object;
    };
    using Section = std::vector<PointOfInterest>;

    void bindActions();
    void createCursors();
    void followOpenPanel();
    bool isCursorTurnedOff() const;
    const Section& pointsOf(std::string_view section) const;
    Section& editSection(std::string_view section);
    std::string idOf(const platform::DisplayObject& object) const;
    platform::DisplayObject* nearestInCone(float angle) const;
    void stepThroughPoints(int step);

    brondel::SettingKey _cursorScale{"cursorScale"};
    brondel::SettingKey _isCursorDisabled{"cursorDisabled"};
    brondel::SettingKey _isTrailerMode{"debugTrailerModeEnabled"};
    std::map<std::string, Section, std::less<>> _sections;
    std::string _section;
    int _index = 0;
    std::optional<Jump> _jump;
    bool _isDisabled = false;
    bool _isKeyboardDisabled = false;
};

} // namespace mivra
