// What the HUD's buttons do, and when each of them shows.

#include "mivra/hud/Hud.hpp"

#include "mivra/camera/Camera.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/flyers/Flyers.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/hints/Hints.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/input/Input.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/locations/Locations.hpp"
#include "mivra/messages/Messages.hpp"
#include "mivra/photoAlbum/PhotoAlbum.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "mivra/ui/CursorLook.hpp"
#include "platform/display/Display.hpp"

#include <algorithm>

namespace mivra {

// Returns true when the HUD has used the event. A button acts on release and only if the press
// began on it; the release counts wherever the pointer is by then.
bool Hud::input(const PointerEvent& event) {
    // Both flags are set before the early return, so a hidden HUD never leaves the pointer
    // reported as over a button.
    _isInputInMainArea = _mainArea.contains(event.position);
    _isInputOverButton = false;
    if (!isVisible() || mivra.inventory->isPrimaryIconBeingDragged())
        return false;

    if (event.phase == ButtonState::JustReleased) {
        // The member is emptied before the button acts, and the result is null when no press began
        // on a button.
        if (HudButton* active = std::exchange(_activeButton, {}).get()) {
            active->release();
            if (!isButtonMarkedAsDisabled(active->name))
                pressButton(active->name);
        }
    } else if (event.phase == ButtonState::JustPressed && _activeButton) {
        // Its release went to someone else.
        std::exchange(_activeButton, {})->release();
    }

    // atPosition() also answers for hidden buttons, so visibility is tested here. Where buttons
    // overlap, the first in `_buttons` wins.
    const auto under = std::ranges::find_if(
        _buttons, [&](const auto& button) { return button->isVisible && button->atPosition(event.position); });
    if (under == _buttons.end())
        return event.phase == ButtonState::JustPressed && pressPreviousStageZone(event.position);

    showInterest(*this, "default");
    _isInputOverButton = true;
    // A disabled button never becomes the active one, but the event still counts as used.
    if (event.phase == ButtonState::JustPressed && !isButtonMarkedAsDisabled((*under)->name)) {
        _activeButton = *under;
        _activeButton->press();
    }
    return true;
}

bool Hud::isAnyPanelOpen() const {
    return mivra.locations->isOpen() || mivra.photoAlbum->isOpen() || mivra.hints->isOpen();
}

// Returns true when the press is used up. The primary window is tried first and the previous stage
// second, so one press never does both.
bool Hud::pressPreviousStageZone(Point point) {
    if (!Brondel.Settings.get("hudInvisibleBackButtonEnabled") || !getPreviousStageZoneBounds().contains(point) ||
        Brondel.Input.isButtonPressed("createPolygon") || mivra.inventory->isOpen() || isAnyPanelOpen())
        return false;
    if (mivra.theatre->closePrimaryWindow())
        return true;
    // With nowhere to go back to, the press belongs to the scene.
    if (mivra.theatre->getPreviousStageName().empty())
        return false;
    // A disabled back button also stops the zone from stepping back, yet the press counts as used.
    if (!isButtonMarkedAsDisabled("back"))
        mivra.theatre->goToPreviousStage();
    return true;
}

// Does not look at the disabled marks; input() does that before it calls. The open state decides,
// not the suffix: "inventory-open" opens an inventory that is closed. An unknown name does
// nothing.
void Hud::pressButton(std::string_view name) {
    const auto isPair = [&](const std::string& stem) {
        return name == stem || name == stem + "-closed" || name == stem + "-open";
    };
    if (name == "locations") {
        toggleMap();
    } else if (isPair("inventory")) {
        if (mivra.inventory->isOpen())
            return mivra.inventory->close();
        mivra.inventory->open();
        mivra.locations->close();
    } else if (name == "camera") {
        if (mivra.camera->pickedUp())
            mivra.camera->takePhoto();
    } else if (isPair("photoAlbum")) {
        mivra.photoAlbum->isOpen() ? mivra.photoAlbum->close() : mivra.photoAlbum->open();
    } else if (name == "hints") {
        mivra.hints->isOpen() ? mivra.hints->close() : mivra.hints->open();
    } else if (name == "menu") {
        mivra.frontend->toggle();
    } else if (name == "back") {
        if (!Brondel.Input.isButtonPressed("createPolygon"))
            mivra.theatre->goToPreviousStage();
    } else if (Stage* stage = mivra.theatre->getCurrentStage(); stage && name == "reset") {
        stage->resetPuzzle();
    }
}

// Opening the map closes the inventory and the primary window and hides the message; closing it
// brings back only the inventory.
void Hud::toggleMap() {
    if (mivra.locations->disabled())
        return;
    if (mivra.locations->isOpen()) {
        mivra.locations->close();
        mivra.inventory->show();
    } else {
        mivra.locations->open();
        mivra.inventory->close(true);
        mivra.theatre->closePrimaryWindow();
        mivra.messages->hide();
    }
}

// Works out the visibility of the buttons afresh from the state of the game, so a value set
// elsewhere lasts only until the next call. A hidden mark can take a button away but never makes
// one show.
void Hud::updateButtons() {
    const brondel::Settings& settings = Brondel.Settings;
    const auto showWhen = [this](Place place, bool isWanted) {
        HudButton& button = *_buttons[place];
        button.isVisible = isWanted && (_hiddenMarks.empty() || !_hiddenMarks.contains(button.name));
    };
    const bool hasItems = !settings.get(_keys.hidesEmptyInventory) || mivra.inventory->hasItemsForDisplay();
    const bool hasPhotos = mivra.camera->count() > 0;
    // With the setting on, one available location hides the map button and two let it show; with
    // it off, the count does not matter.
    const bool hasDestinations = mivra.locations->countAvailable() > 1 || !settings.get(_keys.hidesLoneLocation);
    const bool canGoBack = !mivra.theatre->getPreviousStageName().empty() && !mivra.theatre->getPrimaryWindow() &&
                           !isAnyPanelOpen() && mivra.flyers->countFlyers(true) == 0;

    // The two inventory buttons test isOpen() in opposite ways, so at most one of them shows, and
    // neither without items. The album pair below works alike with photos.
    showWhen(OpenInventory, hasItems && mivra.inventory->isOpen());
    showWhen(ClosedInventory, hasItems && !mivra.inventory->isOpen());
    showWhen(Camera, mivra.camera->pickedUp());
    showWhen(OpenAlbum, hasPhotos && mivra.photoAlbum->isOpen());
    showWhen(ClosedAlbum, hasPhotos && !mivra.photoAlbum->isOpen());
    showWhen(Map, hasDestinations && !mivra.locations->disabled());
    showWhen(Back, canGoBack && settings.get(_keys.showsBackButton));
    showWhen(Hints, !settings.get(_keys.hidesHintsButton));
    showWhen(Menu, true);
    Stage* stage = mivra.theatre->getCurrentStage();
    // Set directly and not through showWhen, so the hidden marks have no hold on this button.
    _buttons[Reset]->isVisible = stage && stage->hasPuzzleResetOption();

    updateMapButton();
    updateBackButton();
    // This comes last because refreshBase() copies the visibility that was decided above.
    for (const Handle<HudButton>& button : _buttons)
        button->refreshBase();
}

void Hud::updateMapButton() {
    _newLocationBadge->isVisible = mivra.locations->newLocationsAvailable();
    if (!_newLocationBadge->isVisible)
        restMapButton();
}

/// The back button rides on the open bar.
void Hud::updateBackButton() {
    HudButton& back = *_buttons[Back];
    const float height = back.contentHeight();
    // With the inventory closed, the button stands half its height above the bottom edge: at 300
    // for a height of 40 on a screen of 320. An overscan of 0.1 then lifts it by 4, to 296.
    back.y = mivra.inventory->isOpen()
                 ? mivra.inventory->getY() - 0.55f * height + engine.display.safeAreaInsets().top / 4
                 : engine.display.contentHeight() - height / 2;
    back.y -= height * Brondel.Settings.get(_keys.overscan).real();
}

} // namespace mivra
