/*
 * Builds the row of HUD buttons, places them for the screen size, and decides from frame to frame
 * whether they show, hide or fade. The constructor makes only the hidden group and the zones; the
 * buttons and labels come with postInit(), so methods that may run earlier check for them.
 * Settings, the frontend, the current stage and photos all bear on visibility: show() refuses when
 * one of them forbids it, and update() hides again what has since become unwanted. The map button
 * also bounces while new locations wait, measured from the rest height that layOut() stores.
 */
#include "mivra/hud/Hud.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/hud/HudLabels.hpp"
#include "mivra/hud/HudLayout.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/libs/transition/Transition.hpp"
#include "mivra/locations/Locations.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/stage/StageID.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"

#include <array>

namespace mivra {

namespace {

// Ties a button to a member of the layout, so that the closed and open variants of a button can
// share one position.
struct ButtonPlace {
    const char* name;
    Point HudLayout::*position;
};

/// In the order of `Hud::Place`.
constexpr std::array<ButtonPlace, 10> buttonPlaces{{
    {"camera", &HudLayout::camera},
    {"photoAlbum-closed", &HudLayout::photoAlbum},
    {"photoAlbum-open", &HudLayout::photoAlbum},
    {"locations", &HudLayout::locations},
    {"hints", &HudLayout::hints},
    {"menu", &HudLayout::menu},
    {"back", &HudLayout::back},
    {"inventory-closed", &HudLayout::inventory},
    {"inventory-open", &HudLayout::inventory},
    {"reset", &HudLayout::reset},
}};

constexpr std::string_view bounceTween = "bounceAlert";
constexpr float debugZoneAlpha = 0.51f;
constexpr float badgeShare = 0.25f;

std::string_view stageNameOf(std::string_view stage) {
    // The prefixes are tried in turn on what is left, so both can come off; a name with neither is
    // returned as it is. The result views the caller's text and must not outlive it.
    for (std::string_view prefix : {gameStagePrefix, std::string_view("mivra-assets-stages-")})
        if (stage.starts_with(prefix))
            stage.remove_prefix(prefix.size());
    return stage;
}

} // namespace

Hud::Hud(const Context& context) : Manager(context) {
    initialize();
    _events = engine.events.on(this, &Hud::onEvent);
    _resizes = engine.events.on<platform::ResizeEvent>([this](const auto&) { onResize(); });
}

Hud::~Hud() = default;

void Hud::initialize() {
    const Value config = readConfig("hud");
    _theme = config["theme"].text("tarrowby");
    _zoneShare = {config["previousStageZone"]["width"].real(1), config["previousStageZone"]["height"].real()};
    // These names are stored as written, while look-ups strip the stage prefixes first, so the
    // config has to list the bare names.
    const std::vector<std::string> hiddenInStages = config["hiddenInStages"].texts();
    _hiddenInStages = {hiddenInStages.begin(), hiddenInStages.end()};

    _group = engine.display.add<platform::Group>();
    _group->isVisible = false;
    _previousStageZone = _group->add<platform::Rect>(Size{});
    _previousStageZone->alpha = debugZoneAlpha;
    _previousStageZone->isVisible = false;
    layOutZones();
}

void Hud::postInit() {
    const std::string folder = "mivra/assets/images/hud/" + _theme + "/";
    _bases = _group->add<platform::Group>();
    _buttonGroup = _group->add<platform::Group>();
    // Starts the fresh group as faded in. Otherwise a target left from before a reload could make
    // fadeTo() skip the next fade as already done.
    _fadeTarget = 1;
    _buttons.clear();
    for (const ButtonPlace& place : buttonPlaces)
        _buttons.push_back(
            _buttonGroup->add<HudButton>(static_cast<const Context&>(*this), place.name, folder, *_bases));
    buttonAt(Back)->setScale(HudLayout::backButtonScale);

    HudButton& map = *buttonAt(Map);
    const float side = map.width();
    const float inset = Brondel.Settings.get("hudButtonBackgroundsEnabled") ? 0.6f : 0.4f;
    // Example: a map button 100 wide gets a badge of 25. The offset from the middle is 100 * (0.5
    // - 0.4 * 0.25) = 40, or 35 with button backgrounds, which pulls the badge further in.
    const float corner = side * (0.5f - inset * badgeShare);
    _newLocationBadge = map.add<platform::Image>(folder + "icon-newLocation.png", Size{side, side} * badgeShare);
    _newLocationBadge->setPosition({corner, -corner});

    layOut();
    _labels = std::make_unique<HudLabels>(static_cast<const Context&>(*this), *_group);
    // Subscribed only now, as bounceMapButton() uses the map button without a check and both calls
    // need the rest height from layOut(). Resting first keeps a new bounce from starting halfway
    // up.
    _unlocks = engine.events.on<LocationUnlockedEvent>([this](const auto&) {
        restMapButton();
        bounceMapButton(true);
    });
}

// Reads the config again, so stages added to or removed from the hidden list at run time are
// forgotten. The new group stays hidden until show() is called.
void Hud::reload() {
    _hiddenMarks.clear();
    _disabledMarks.clear();
    initialize();
    postInit();
}

void Hud::onResize() {
    layOutZones();
    if (_buttonGroup)
        layOut();
}

void Hud::layOut() {
    const HudLayout layout(*this);
    for (const ButtonPlace& place : buttonPlaces) {
        HudButton& button = *getButton(place.name);
        button.setPosition(layout.*place.position);
        button.affixBase();
    }
    // Bounces and rests are measured from this height, so it has to follow each new layout.
    _mapButtonRestY = layout.locations.y;
}

// Example: a screen of 1000 by 800 with a top inset of 50 and a zone height share of 0.1 gives a
// zone 85 high; an overscan correction of 0.2 lifts it by 17, to y = 760 - 17 = 743. A button size
// of 80 and an area factor of 1.5 leave a band of 120 around the main area.
void Hud::layOutZones() {
    const Size screen = engine.display.contentSize();
    const float height = _zoneShare.height * (screen.height + engine.display.safeAreaInsets().top);
    const float overscan = height * Brondel.Settings.get("displayOverscanCorrection").real();
    _previousStageZone->setSize({_zoneShare.width * screen.width, height});
    _previousStageZone->setPosition({screen.width / 2, screen.height * (1 - _zoneShare.height / 2) - overscan});

    const float band =
        Brondel.Settings.get("hudButtonSize").real() * Brondel.Settings.get("hudInteractivityAreaSize").real(1);
    _mainArea = {band, band, screen.width - band, screen.height - band};
}

void Hud::onEvent(const Event& event) {
    // The optional is filled only during a photo. Checking that it is empty keeps a second
    // PrePhoto from recording the HUD as hidden when it was the first that hid it.
    if (event.is(Event::Type::Camera, Event::Phase::PrePhoto) && !_isVisibleAfterPhoto) {
        _isVisibleAfterPhoto = std::exchange(_group->isVisible, false);
    } else if (event.is(Event::Type::Camera, Event::Phase::PostPhoto)) {
        // Has to be emptied before show(), which during a photo would only make a note and leave
        // the group hidden.
        if (std::exchange(_isVisibleAfterPhoto, {}).value_or(false))
            show();
    } else if (event.is(Event::Type::Stage, Event::Phase::Loaded)) {
        _hiddenMarks.clear();
        _disabledMarks.clear();
    }
}

void Hud::button(const ButtonEvent& event) {
    if (event.button != "toggleHud" || event.state != ButtonState::JustPressed || mivra.input->isKeyboardDisabled())
        return;
    const bool isImmersive = !Brondel.Settings.get("hudImmersiveModeEnabled");
    // Stored before show() is called, since show() reads this setting and could refuse on the old
    // value.
    Brondel.Settings.set("hudImmersiveModeEnabled", isImmersive);
    isImmersive ? hide() : show();
}

void Hud::show() {
    const brondel::Settings& settings = Brondel.Settings;
    if (mivra.frontend->isOpen() || (settings.get("hudImmersiveModeEnabled") && !settings.get("hudAutoShowHide")) ||
        shouldBeHiddenInCurrentStage() || settings.get("debugTrailerModeEnabled"))
        return;
    // Tests whether a photo is under way, not the value held: even a stored false becomes true,
    // and the HUD appears after the photo.
    if (_isVisibleAfterPhoto)
        _isVisibleAfterPhoto = true;
    else
        _group->isVisible = true;
    restMapButton();
}

void Hud::hide() {
    _group->isVisible = false;
    _isInputOverButton = false;
}

void Hud::showBuildLabel() {
    if (_labels)
        _labels->setBuildLabelVisible(true);
}

void Hud::hideBuildLabel() {
    if (_labels)
        _labels->setBuildLabelVisible(false);
}

HudButton* Hud::getButton(std::string_view name) const {
    for (const Handle<HudButton>& button : _buttons)
        if (button->name == name)
            return button.get();
    return nullptr;
}

std::vector<HudButton*> Hud::getButtons() const {
    std::vector<HudButton*> buttons;
    buttons.reserve(_buttons.size());
    for (const Handle<HudButton>& button : _buttons)
        buttons.push_back(button.get());
    return buttons;
}

// A button named "camera" is registered as "hud-camera". Before postInit() there are no buttons,
// and nothing is registered.
void Hud::registerButtons(std::string_view section) const {
    for (const Handle<HudButton>& button : _buttons)
        mivra.input->registerPointOfInterest(section, *button, "hud-" + button->name);
}

bool Hud::isPositionOverBackButton(Point point) const {
    const HudButton* back = buttonAt(Back);
    return back && back->atPosition(point);
}

bool Hud::shouldBeHiddenInCurrentStage() const {
    const Stage* stage = mivra.theatre->getCurrentStage();
    return stage && shouldBeHiddenInStage(stage->getID());
}

bool Hud::shouldBeHiddenInStage(std::string_view stage) const {
    return _hiddenInStages.contains(stageNameOf(stage));
}

// Strips the name as the look-up does, so a full stage ID and its bare name mean the same entry.
void Hud::addStageToHiddenList(std::string_view name) {
    _hiddenInStages.emplace(stageNameOf(name));
}

void Hud::removeStageFromHiddenList(std::string_view name) {
    _hiddenInStages.erase(std::string(stageNameOf(name)));
}

// Hides but never shows, so once the cause is gone something else has to call show(). The fading
// comes last, when it is settled whether the HUD is visible.
void Hud::update(float) {
    if (shouldBeHiddenInCurrentStage())
        hide();
    if (!_buttonGroup)
        return;
    toFront();
    _previousStageZone->isVisible = mivra.isDebugEnabled();
    if (Brondel.Settings.get(_keys.isImmersive) || mivra.frontend->isOpen())
        hide();
    updateButtons();
    _labels->update();
    if (isVisible() && Brondel.Settings.get(_keys.autoShowHide) && !Brondel.Device.isMobile())
        _isInputInMainArea ? fadeOut() : fadeIn();
}

void Hud::fadeTo(float alpha) {
    // Called every frame while auto-hide is on, so a tween starts only when the target changes.
    // The group is checked first, so that no target is recorded before there is something to fade.
    if (!_buttonGroup || std::exchange(_fadeTarget, alpha) == alpha)
        return;
    _fade = engine.scheduler.to(*_buttonGroup,
                                {.time = Brondel.Settings.get("hudAutoFadeTime").number(250), .alpha = alpha});
}

// Each half starts the other when it ends, and the conditions are checked anew each time. Example:
// an icon 60 high, a distance of 0.5 and a time of 800 give a rise of 30 in 200, then a fall in
// 800. Smaller y is higher up.
void Hud::bounceMapButton(bool isRising) {
    const brondel::Settings& settings = Brondel.Settings;
    if (!mivra.locations->newLocationsAvailable() || !settings.get("locationsBounceAlertEnabled"))
        return;
    HudButton& map = *buttonAt(Map);
    const float height = map.iconHeight() * settings.get("locationsBounceAlertDistance").real();
    const double fallTime = settings.get("locationsBounceAlertTime").number();
    Brondel.Transition.to(map,
                          {.time = isRising ? fallTime / 4 : fallTime,
                           .transition = isRising ? platform::easing::outQuad : platform::easing::outBounce,
                           .y = _mapButtonRestY - (isRising ? height : 0),
                           .onComplete = [this, isRising] { bounceMapButton(!isRising); }},
                          bounceTween);
}

void Hud::restMapButton() {
    // show() can come before postInit(), when there is no map button yet.
    if (HudButton* map = buttonAt(Map))
        map->y = _mapButtonRestY;
}

} // namespace mivra
