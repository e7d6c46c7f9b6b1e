#pragma once

#include "mivra/core/Manager.hpp"

namespace mivra {

namespace menu {
class Backdrop;
class Popup;
class Screen;
class Style;
} // namespace menu

/// The button by which the player answered a popup, counted from 1.
struct PopupChoice {
    int index = 1;
};

/// The menu layer. While it is open the game has no stage: opening it destroys the current one and saves, and closing
/// it builds the stage again.
class Frontend final : public Manager {
public:
    using PopupCallback = std::function<void(const PopupChoice&)>;

    explicit Frontend(const Context& context);
    ~Frontend() override;

    void postInit() override;
    void update(float dt) override;
    bool input(const PointerEvent& event) override;
    bool tap(const TapEvent& event) override;

    bool isOpen() const { return _isOpen; }
    /// Opens the menu, taking the slot's thumbnail unless told not to; or closes it and starts or resumes the game.
    void toggle(bool skipCapture = false);
    /// Hides the menu and gives the game back its overlays and input. It builds no stage.
    void close(bool keepStageHidden = false);
    void toFront();

    void showScreen(std::string_view name);
    /// Popups show over the running game too.
    void showPopup(std::string_view name, PopupCallback callback = {}, const Value& params = {});
    void hidePopup();
    bool hasPopup() const { return !getCurrentPopupName().empty(); }
    /// Empty when there is none.
    std::string getCurrentPopupName() const;
    std::string getCurrentScreenName() const;
    /// The screen last shown, also while the menu is closed.
    menu::Screen* getCurrentScreen() const;
    menu::Popup* getCurrentPopup() const;

    const menu::Style& style() const { return *_style; }

    void startAdjustingVolume() { _isVolumeBeingAdjusted = true; }
    void stopAdjustingVolume() { _isVolumeBeingAdjusted = false; }
    bool isVolumeBeingAdjusted() const { return _isVolumeBeingAdjusted; }

private:
    void open(bool skipCapture);
    void resumeGame();
    void captureThumbnail();
    void offerFullScreen();
    void onResize();

    std::unique_ptr<menu::Style> _style;
    std::unique_ptr<menu::Backdrop> _backdrop;
    std::map<std::string, Owned<menu::Screen>, std::less<>> _screens;
    std::map<std::string, Owned<menu::Popup>, std::less<>> _popups;
    Handle<menu::Screen> _currentScreen;
    Handle<menu::Popup> _currentPopup;
    Size _contentSize;
    bool _isOpen = false;
    bool _isVolumeBeingAdjusted = false;
    Subscription _resizes;
};

} // namespace mivra
