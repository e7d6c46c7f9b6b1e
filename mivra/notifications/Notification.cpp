/*
 * Runs one banner from its triggers to its removal. onEvent() compares game events with the
 * banner's parameters and calls show() or clear(); show() slides it in and records it as shown,
 * while clear() slides it out, records it as cleared and has the manager remove it when the fade
 * ends. Height and fade are separate transitions, so a nudge can move the banner without touching
 * the fade. `_isVisible` excludes a banner on its way out, which `_isClearing` marks instead.
 */
#include "mivra/notifications/Notification.hpp"

#include "mivra/audio/Audio.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/flags/Flags.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/libs/utilities/Utilities.hpp"
#include "mivra/managers/Fonts.hpp"
#include "mivra/managers/Language.hpp"
#include "mivra/notifications/Notifications.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/stage/StageID.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "mivra/ui/Overlays.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Text.hpp"
#include "platform/time/Scheduler.hpp"

#include <algorithm>

namespace mivra {

using brondel::Utilities;

namespace {

/// Of the screen.
constexpr Size bannerShare{0.65f, 0.1f};
/// In heights of the banner.
constexpr float topPlace = 1.25f;
constexpr float fontShare = 0.35f;
constexpr float closeSignRadius = 0.25f;

constexpr float bannerGap = 10;
constexpr float dyslexicFontScale = 0.75f;
constexpr float fadedAlpha = 0.01f;

std::string withoutPart(std::string text, std::string_view part) {
    return Utilities::replaceSpecialCharactersInString(std::move(text), part, "");
}

std::string withoutStagePrefix(std::string text) {
    return withoutPart(std::move(text), gameStagePrefix);
}

// The flag may carry its stage or not. For stage "kitchen" and name "lampOn", the flag
// "kitchen-lampOn" matches by itself, while a bare "lampOn" matches only if the event's stage is
// "kitchen". A reference without a stage matches nothing.
bool matches(const FlagReference& reference, const Event& event) {
    if (!reference.stage || event.value != reference.value)
        return false;
    const std::string key = withoutStagePrefix(event.flag);
    const std::string name = withoutPart(key, *reference.stage + "-");
    return name == reference.name && (name != key || withoutStagePrefix(event.stage) == *reference.stage);
}

} // namespace

Notification::Notification(const Context& context, NotificationParams params, Style style, platform::Group& parent)
    : Context(context), _params(std::move(params)), _style(std::move(style)), _visual(parent.add<platform::Group>()) {
    _visual->isVisible = false;
    // This show() is not forced, so mayShow() judges the situation at the end of the delay, not
    // the present one.
    if (_params.showAfterDelay)
        _delay = engine.scheduler.performWithDelay(*_params.showAfterDelay, [this] { show(); });
}

void Notification::onDestroy() {
    _isVisible = false;
    _delay.reset();
    _visual->destroy();
}

Size Notification::size() const {
    const Size screen = engine.display.contentSize();
    return {bannerShare.width * screen.width, bannerShare.height * screen.height};
}

// Builds the drawing anew around the group's origin. It sets x but leaves y to the slide. A banner
// on its way out is not redrawn, so it cannot be pulled back to the centre.
void Notification::redraw() {
    if (!_isVisible)
        return;
    const auto [width, height] = size();
    const auto colour = [this](float level) {
        const Colour plain = Colour::grey(level);
        return Brondel.Settings.get("graphicsUseSnapshots") ? plain : ui::inColourMode(*this, plain);
    };
    const auto outline = [&](platform::Shape& shape, float opacity) {
        shape.fillColour = colour(0).withAlpha(opacity);
        shape.strokeColour = colour(1).withAlpha(0.75f);
        shape.strokeWidth = 0.5f;
    };
    const auto addText = [&](std::string text, float fontSize, float wrapWidth) -> platform::Text& {
        const float scale = Brondel.Settings.get("accessibilityOpenDyslexicFontEnabled") ? dyslexicFontScale : 1;
        auto& label = _visual->add<platform::Text>(platform::TextOptions{.text = std::move(text),
                                                                         .font = mivra.fonts->get(_style.font),
                                                                         .fontSize = fontSize * scale,
                                                                         .width = wrapWidth,
                                                                         .align = platform::TextAlign::Centre});
        label.fillColour = colour(1);
        return label;
    };

    _visual->destroyChildren();
    _visual->x = engine.display.contentCentre().x;
    outline(_visual->add<platform::Rect>(size(), height / 10), 0.65f);
    addText(mivra.language->translate(_params.text), fontShare * height, width - height / 2);
    auto& sign = _visual->add<platform::Circle>(closeSignRadius * height);
    // The sign's centre lies a quarter of its radius inside the top right corner: a banner of 650
    // by 100 has a sign of radius 25 at (318.75, -43.75).
    sign.setPosition({width / 2 - sign.radius / 4, sign.radius / 4 - height / 2});
    outline(sign, 1);
    addText("X", sign.radius, 0).setPosition(sign.position());
}

bool Notification::isSwitchedOff() const {
    return _params.isTutorial && !Brondel.Settings.get("tutorialEnabled");
}

// A banner appears once: its ID in either flag rules it out from then on, even for a new object
// with the same ID.
bool Notification::mayShow() const {
    if (isSwitchedOff() || _isVisible || mivra.flags->get(clearedFlag)[getID()] || mivra.flags->get(shownFlag)[getID()])
        return false;
    // In a current stage, the list given by onlyInStage decides alone, and the conditions below
    // are not consulted.
    if (const Stage* stage = mivra.theatre->getCurrentStage(); stage && _params.onlyInStage)
        return Utilities::tableContains(*_params.onlyInStage, withoutStagePrefix(stage->getID()));
    const auto isPickedUp = [this](const std::string& itemID) { return mivra.inventory->hasItemBeenPickedUp(itemID); };
    return std::ranges::none_of(_params.clearOnPickup, isPickedUp) &&
           !(_params.showOnFirstPhoto && mivra.flags->get("camera-firstPhotoTaken"));
}

void Notification::remember(std::string_view flag) {
    // One flag holds the IDs of many banners, so it is read, extended and written back whole;
    // writing just this ID would lose the others.
    Value banners = mivra.flags->get(flag);
    banners.set(getID(), true);
    mivra.flags->set(flag, banners);
}

// Forcing skips mayShow() and can so bring back a banner shown before, but not one that is
// showing, leaving or destroyed.
void Notification::show(bool force) {
    if (_isVisible || _isClearing || isDestroyed() || (!force && !mayShow()))
        return;
    // This banner still counts as invisible here, so a nudge() that reaches it has no effect.
    mivra.notifications->nudgeDown();
    // Must come before redraw(), which does nothing for an invisible banner.
    _isVisible = _visual->isVisible = true;
    redraw();
    // The place is that of the banner's centre: at a height of 100 it is 125, which leaves 75
    // above the top edge.
    _y = topPlace * size().height;
    _visual->y = -size().width;
    _visual->alpha = fadedAlpha;
    slideToPlace();
    // The sound waits for the end of the fade and the test is made then, so it is left out if the
    // notifications have been hidden meanwhile.
    const auto chime = [this] {
        if (mivra.notifications->isVisible())
            mivra.audio->play("notifications-show");
    };
    _fade = engine.scheduler.to(
        *_visual,
        {.time = _style.slideTime, .transition = platform::easing::inOutQuad, .alpha = 1, .onComplete = chime});
    remember(shownFlag);
}

// Takes the banner off at once. Unlike clear() it neither records it as cleared nor has it
// removed.
void Notification::hide() {
    _isVisible = _visual->isVisible = false;
}

// A clear trigger that comes before the banner is showing has no effect and leaves no mark in the
// cleared flag.
void Notification::clear() {
    if (!_isVisible)
        return;
    _isVisible = false;
    // Keeps show() from starting the banner again during the slide out.
    _isClearing = true;
    _slide.reset();
    // The position is the centre's, hence the added width: on a screen 1000 wide, a banner of 650
    // heads for 1650 and its left edge ends at 1325. Removal waits for the end because the
    // transition still moves `_visual`.
    _fade = engine.scheduler.to(*_visual, {.time = _style.slideTime,
                                           .transition = platform::easing::inOutQuad,
                                           .x = engine.display.contentWidth() + size().width,
                                           .alpha = fadedAlpha,
                                           .onComplete = [this] { mivra.notifications->remove(getID()); }});
    mivra.audio->play("notifications-clear", {.volume = 0.25f});
    remember(clearedFlag);
}

void Notification::nudge(float steps) {
    if (!_isVisible)
        return;
    // Steps add up on the target, not on the present position. With a height of 100 a step is 110,
    // so two quick nudges of 1 move the banner by 220 even if the first slide was unfinished.
    _y += steps * (size().height + bannerGap);
    slideToPlace();
}

void Notification::slideToPlace() {
    _slide =
        engine.scheduler.to(*_visual, {.time = _style.slideTime, .transition = platform::easing::inOutQuad, .y = _y});
}

void Notification::toFront() {
    _visual->toFront();
}

bool Notification::pointInBounds(Point point) const {
    return _visual->contentBounds().contains(point);
}

// Clearing takes a press and a release that are both on the banner. The press is forgotten at any
// release, which is why the exchange stands before `isOver`. `isOver` is worked out before
// clear(), so the release that dismisses the banner is still claimed.
bool Notification::input(const PointerEvent& event) {
    const bool isOver = _isVisible && pointInBounds(event.position);
    if (event.phase == ButtonState::JustPressed)
        _isPressed = isOver;
    else if (event.phase == ButtonState::JustReleased && std::exchange(_isPressed, false) && isOver)
        clear();
    return isOver;
}

void Notification::onEvent(const Event& event) {
    if (event.is(Event::Type::Inventory, Event::Phase::Pickup)) {
        if (Utilities::tableContains(_params.clearOnPickup, event.id))
            clear();
        if (Utilities::tableContains(_params.showOnPickup, event.id))
            show();
    } else if (event.is(Event::Type::Stage, Event::Phase::Loaded)) {
        onStageLoaded(event.stage);
    } else if (event.is(Event::Type::Flag, Event::Phase::Set)) {
        onFlagSet(event);
    } else if (event.type == Event::Type::Camera) {
        onCameraEvent(event);
    }
    // Triggers are tested for every event, in addition to the fixed conditions above. A repeated
    // call does no harm, since show() ignores a visible banner and clear() an invisible one.
    for (const auto& [type, phase, action] : _params.triggers)
        if (event.is(type, phase))
            action == NotificationParams::Action::Show ? show() : clear();
}

void Notification::onStageLoaded(const std::string& stage) {
    if (Utilities::tableContains(_params.showOnStage, stage))
        show();
    // With onlyInStage given, loading a stage outside its list clears the banner even if
    // clearOnStage does not name that stage.
    if (Utilities::tableContains(_params.clearOnStage, stage) ||
        (_params.onlyInStage && !Utilities::tableContains(*_params.onlyInStage, stage)))
        clear();
}

void Notification::onFlagSet(const Event& event) {
    // Where showOnFlag is given, clearOnFlag is not looked at.
    const std::optional<FlagReference>& reference = _params.showOnFlag ? _params.showOnFlag : _params.clearOnFlag;
    if (reference && matches(*reference, event))
        _params.showOnFlag ? show() : clear();
}

void Notification::onCameraEvent(const Event& event) {
    if (event.phase == Event::Phase::PrePhoto)
        _visual->isVisible = false;
    else if (event.phase == Event::Phase::PostPhoto)
        _visual->isVisible = _isVisible || _isClearing;
    else if (event.phase == Event::Phase::PhotoTaken && event.isFirstPhoto && _params.showOnFirstPhoto)
        show(!isSwitchedOff());
}

} // namespace mivra
