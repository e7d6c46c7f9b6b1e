#pragma once

#include "mivra/core/Manager.hpp"
#include "mivra/hud/HudButton.hpp"
#include "mivra/libs/settings/Settings.hpp"

#include <set>

namespace platform {
class Task;
}

namespace mivra {

class HudLabels;

/// The buttons over the scene, and the unseen zone along the bottom that steps back.
///
/// The buttons are "camera", "photoAlbum-closed", "photoAlbum-open", "locations", "hints", "menu", "back",
/// "inventory-closed", "inventory-open" and "reset". They exist from `postInit` on, and are made anew by `reload`.
class Hud final : public Manager {
public:
    explicit Hud(const Context& context);
    ~Hud() override;

    void postInit() override;
    void update(float dt) override;
    bool input(const PointerEvent& event) override;
    void button(const ButtonEvent& event) override;
    void reset() override { clearAllStagesFromHiddenList(); }
    /// Starts over from the configuration and the settings, hidden.
    void reload();

    /// Refused under the menu, in immersive and trailer mode and in a stage of the hidden list. While a photo is
    /// being taken, it takes effect afterwards.
    void show();
    void hide();
    bool isVisible() const { return _group->isVisible; }
    void toFront() { _group->toFront(); }
    void fadeOut() { fadeTo(0); }
    void fadeIn() { fadeTo(1); }
    void showBuildLabel();
    void hideBuildLabel();

    platform::Group& getVisual() const { return *_group; }
    const std::string& getTheme() const { return _theme; }
    HudButton* getButton(std::string_view name) const;
    HudButton* getBackButton() const { return buttonAt(Back); }
    std::vector<HudButton*> getButtons() const;
    /// Registers each button as the point of interest "hud-<name>" of a section.
    void registerButtons(std::string_view section) const;
    /// Does what the button does.
    void pressButton(std::string_view name);
    /// Whether the pointer was last seen over a button.
    bool inputOverButton() const { return _isInputOverButton; }
    bool isPositionOverBackButton(Point point) const;
    Bounds getPreviousStageZoneBounds() const { return _previousStageZone->contentBounds(); }

    /// Marks last until the next stage is loaded.
    void markButtonAsHidden(std::string_view name) { _hiddenMarks.emplace(name); }
    void markButtonAsUnhidden(std::string_view name) { _hiddenMarks.erase(std::string(name)); }
    void markButtonAsDisabled(std::string_view name) { _disabledMarks.emplace(name); }
    void markButtonAsEnabled(std::string_view name) { _disabledMarks.erase(std::string(name)); }
    bool isButtonMarkedAsDisabled(std::string_view name) const { return _disabledMarks.contains(name); }

    bool shouldBeHiddenInCurrentStage() const;
    /// By its ID or its name.
    bool shouldBeHiddenInStage(std::string_view stage) const;
    void addStageToHiddenList(std::string_view name);
    void removeStageFromHiddenList(std::string_view name);
    void clearAllStagesFromHiddenList() { _hiddenInStages.clear(); }

private:
    using Names = std::set<std::string, std::less<>>;
    /// Where each button stands among `_buttons`.
    enum Place : std::size_t {
        Camera,
        ClosedAlbum,
        OpenAlbum,
        Map,
        Hints,
        Menu,
        Back,
        ClosedInventory,
        OpenInventory,
        Reset
    };
    /// The settings that the HUD reads in every frame.
    struct Keys {
        brondel::SettingKey isImmersive{"hudImmersiveModeEnabled"};
        brondel::SettingKey autoShowHide{"hudAutoShowHide"};
        brondel::SettingKey hidesEmptyInventory{"inventoryHidesWhenEmpty"};
        brondel::SettingKey hidesLoneLocation{"locationsHideButtonWhenOnlyOneLocationUnlocked"};
        brondel::SettingKey showsBackButton{"hudVisibleBackButtonEnabled"};
        brondel::SettingKey hidesHintsButton{"hintsHideButtonInHud"};
        brondel::SettingKey overscan{"displayOverscanCorrection"};
    };

    HudButton* buttonAt(Place place) const { return place < _buttons.size() ? _buttons[place].get() : nullptr; }

    void initialize();
    void onEvent(const Event& event);
    void onResize();
    void layOut();
    void layOutZones();
    bool isAnyPanelOpen() const;
    bool pressPreviousStageZone(Point point);
    void toggleMap();
    void updateButtons();
    void updateBackButton();
    void updateMapButton();
    void fadeTo(float alpha);
    void bounceMapButton(bool isRising);
    void restMapButton();

    Keys _keys;
    std::string _theme;
    /// As shares of the screen.
    Size _zoneShare;
    Names _hiddenInStages;
    Names _hiddenMarks;
    Names _disabledMarks;

    Owned<platform::Group> _group;
    Handle<platform::DisplayObject> _previousStageZone;
    Owned<platform::Group> _bases;
    Owned<platform::Group> _buttonGroup;
    std::vector<Handle<HudButton>> _buttons;
    Handle<platform::DisplayObject> _newLocationBadge;
    std::unique_ptr<HudLabels> _labels;
    /// The screen less the band in which the buttons stand.
    Bounds _mainArea;
    float _mapButtonRestY = 0;

    /// The button on which the current press began.
    Handle<HudButton> _activeButton;
    bool _isInputOverButton = false;
    bool _isInputInMainArea = false;
    Owned<platform::Task> _fade;
    float _fadeTarget = 1;
    /// Set only while a photo is being taken.
    std::optional<bool> _isVisibleAfterPhoto;
    Subscription _events;
    Subscription _resizes;
    Subscription _unlocks;
};

} // namespace mivra
