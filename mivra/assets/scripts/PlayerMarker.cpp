/*
 * Stands a marker at a named place of the stage and bounces it there, or shows a ring in its
 * stead. setNamedPosition does the moving, after a build, an arrival, a released prop or a used
 * item. onUpdate then settles whether marker, shadow and ring may show, from the settings and from
 * what covers the stage. The bounce is a loop in which rise and fall start each other under one
 * transition name, by which stopBouncing ends it. Bounce, shadow and ring all measure from _y0,
 * the resting height, so it has to be current before they are made.
 */
#include "mivra/assets/scripts/PlayerMarker.hpp"

#include "mivra/cinematic/Cinematic.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/maths/Maths.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/libs/transition/Transition.hpp"
#include "mivra/props/Definition.hpp"
#include "mivra/props/Prop.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Shapes.hpp"

namespace mivra {

namespace {

constexpr double settleTime = 50;
/// Of the ring and the shadow, as a share of the marker's width.
constexpr float groundRadius = 0.25f;
/// A circle on the ground is seen this much less high than wide.
constexpr float foreshortening = 0.5f;

} // namespace

platform::DisplayObject* PlayerMarker::marker() const {
    return prop ? prop->getVisual() : nullptr;
}

const Value& PlayerMarker::positions() const {
    return stage->getData("playerMarker");
}

bool PlayerMarker::isSet(std::string_view setting) const {
    return Brondel.Settings.get(setting).boolean();
}

// A stage without data for the marker's places does not want one, whatever the setting says.
bool PlayerMarker::isWanted() const {
    return isSet("playerMarkerEnabled") && positions();
}

bool PlayerMarker::isCovered() const {
    return mivra.frontend->isOpen() || mivra.cinematic->isStarted();
}

// The setting is a share of the marker's own height: 0.25 on a marker 80 high gives a jump of 20.
float PlayerMarker::jumpHeight() const {
    return marker()->contentHeight() * Brondel.Settings.get("playerMarkerBounceDistance").real();
}

void PlayerMarker::onBuild() {
    // The UUID keeps two markers with the same ID from cancelling each other's bounce.
    _transitionName = prop->getID() + "-bounce-" + prop->getUUID();
    platform::DisplayObject* visual = marker();
    if (!visual)
        return;
    visual->alpha = Brondel.Settings.get("playerMarkerAlpha").real(1);
    visual->setScale(Brondel.Settings.get("playerMarkerScale").real(1));
    visual->anchorY = 1;
    // Read before the ring and the shadow are made, since drawOnGround places them at this height.
    _y0 = visual->y;
    createSubtleMarker();
    createShadow();

    prop->setVerb("talkTo");
    prop->setName("@~yourself@~");
    prop->setDescription("@~Yea I'm not going to talk to myself.@~");
    _events = engine.events.on(this, &PlayerMarker::onEvent);
    // Returns first to the place kept in the flag; an empty flag leads to "default".
    setNamedPosition(prop->getFlag("currentPositionName").text());
}

void PlayerMarker::onPostBuild() {
    if (!marker())
        return;
    stopBouncing();
    if (_subtleMarker)
        _subtleMarker->isVisible = false;
    prop->hide();

    // The stage gets a moment to settle, with the marker hidden, before it moves to the place
    // named after the last visited stage. Without such a place it stays at the one restored in
    // onBuild.
    _arrival = engine.scheduler.performWithDelay(settleTime, [this] {
        setNamedPosition(mivra.theatre->getLastVisitedStageID());
        if (isWanted() && !isCovered())
            prop->show();
        onUpdate(0);
    });
}

std::optional<Point> PlayerMarker::getNamedPosition(std::string_view name) const {
    const Value& place = positions()[name];
    return place ? std::optional(definition::point(place)) : std::nullopt;
}

void PlayerMarker::setNamedPosition(std::string_view name) {
    if (!marker())
        return;
    // Hidden even if the name is unchanged. It is shown again by the arrival task, after a photo
    // or when the frontend closes, not here.
    prop->hide();
    if (name.empty())
        name = "default";

    // The same name leaves the bounce running undisturbed. A new name without a place still
    // becomes the current one, and the bounce restarts on the old spot.
    if (name != _currentPositionName && positions()) {
        // Has to come before the move, or the running transition would pull the marker back
        // towards the old height.
        stopBouncing();
        if (const auto place = getNamedPosition(name)) {
            prop->setPosition(*place, true);
            _y0 = prop->getY();
        }
        createShadow();
        if (isSet("playerMarkerBounceEnabled"))
            _takeOff = engine.scheduler.performWithDelay(settleTime, [this] { rise(); });
        _currentPositionName = name;
        prop->setFlag("currentPositionName", _currentPositionName);
    }
    onUpdate(0);
}

void PlayerMarker::onUpdate(float) {
    platform::DisplayObject* visual = marker();
    if (!visual)
        return;
    // drawOnGround yields nothing while the marker has no parent group, so shadow and ring are
    // tried again at later updates.
    if (!_shadow)
        createShadow();
    scaleShadow();
    // scaleShadow brings the shadow to the front, so the marker must follow it to stand above it.
    visual->toFront();

    // The ring replaces the marker in subtle mode, but both give way to an open frontend or a
    // cinematic. This step can hide the marker and does not show it.
    const bool isSubtle = isWanted() && !isCovered() && isSet("playerMarkerSubtleMode");
    if (prop->isVisible() && (isSubtle || isCovered() || !isSet("playerMarkerEnabled")))
        prop->hide();
    if (_shadow)
        _shadow->isVisible = prop->isVisible();

    if (!_subtleMarker)
        createSubtleMarker();
    if (!_subtleMarker)
        return;
    _subtleMarker->isVisible = isSubtle && !_currentPositionName.empty();
    if (_subtleMarker->isVisible) {
        _subtleMarker->setPosition(visual->position());
        _subtleMarker->toFront();
    }
}

void PlayerMarker::onPropRelease(Prop& released, Point) {
    if (hasNamedPosition(released.getID()))
        setNamedPosition(released.getID());
}

bool PlayerMarker::onItemUse(std::string_view itemID, const ItemTarget&, const PointerEvent&) {
    if (hasNamedPosition(itemID))
        setNamedPosition(itemID);
    return false;
}

void PlayerMarker::onEvent(const Event& event) {
    if (event.type == Event::Type::Camera) {
        if (event.phase == Event::Phase::PrePhoto) {
            _wasVisible = prop->isVisible();
            prop->hide();
        } else if (event.phase == Event::Phase::PostPhoto && std::exchange(_wasVisible, false) && isWanted()) {
            // The exchange above spends the remembered visibility, so a marker that was hidden
            // before the photo stays hidden after it.
            prop->show();
        }
        if (_shadow)
            _shadow->isVisible = prop->isVisible();
        stage->refresh();
    } else if (event.is(Event::Type::Frontend, Event::Phase::Closed) && isWanted()) {
        prop->show();
    }
}

// The tasks, the bounce callbacks and the event handler all use this script, so they are stopped
// before it goes.
void PlayerMarker::onDestroy() {
    _events.reset();
    _arrival.reset();
    stopBouncing();
    _shadow.reset();
    _subtleMarker.reset();
}

// Asked at every turn of the bounce: switching to subtle mode ends the loop at the next turn, and
// it takes a move to another name to start it again.
bool PlayerMarker::mayBounce() const {
    return marker() && !isSet("playerMarkerSubtleMode");
}

void PlayerMarker::rise() {
    if (!mayBounce())
        return;
    // The way up takes a quarter of the set time and the way down all of it: a setting of 1000
    // gives 250 up and 1000 down.
    Brondel.Transition.to(*marker(),
                          {.time = Brondel.Settings.get("playerMarkerBounceTime").number() / 4,
                           .transition = platform::easing::outQuad,
                           .y = _y0 - jumpHeight(),
                           .onComplete = [this] { fall(); }},
                          _transitionName);
}

void PlayerMarker::fall() {
    if (!mayBounce())
        return;
    Brondel.Transition.to(*marker(),
                          {.time = Brondel.Settings.get("playerMarkerBounceTime").number(),
                           .transition = platform::easing::outBounce,
                           .y = _y0,
                           .onComplete = [this] { rise(); }},
                          _transitionName);
}

/// Brings the marker back to the ground, so that it never comes to rest in mid-air.
void PlayerMarker::stopBouncing() {
    // A take-off still waiting would start a new rise after the cancel, so it is dropped first.
    _takeOff.reset();
    const auto* bounce = Brondel.Transition.get(_transitionName);
    if (bounce && *bounce && marker())
        marker()->y = _y0;
    Brondel.Transition.cancel(_transitionName);
}

platform::Circle* PlayerMarker::drawOnGround() const {
    platform::Group* ground = marker() ? marker()->parent() : nullptr;
    if (!ground)
        return nullptr;
    // The circle joins the marker's own group, so both share coordinates. A marker 40 wide gets a
    // radius of 10.
    auto& circle = ground->add<platform::Circle>(groundRadius * marker()->contentWidth());
    circle.setPosition({marker()->x, _y0});
    return &circle;
}

void PlayerMarker::createShadow() {
    if (!isSet("playerMarkerShadowEnabled"))
        return;
    platform::Circle* shadow = drawOnGround();
    if (!shadow)
        return;
    _shadow = *shadow;
    // Half as opaque as the marker: an alpha of 0.8 gives a shadow of 0.4.
    _shadow->fillColour = Colour::grey(0, marker()->alpha / 2);
}

void PlayerMarker::scaleShadow() {
    if (!_shadow)
        return;
    _shadow->xScale = brondel::Maths::normaliseAcrossRanges(marker()->y, _y0, _y0 - jumpHeight(), 0.1f, 1);
    _shadow->yScale = _shadow->xScale * foreshortening;
    _shadow->toFront();
}

void PlayerMarker::createSubtleMarker() {
    platform::Circle* ring = drawOnGround();
    if (!ring)
        return;
    _subtleMarker = *ring;
    _subtleMarker->yScale = foreshortening;
    // Without a fill just the outline remains, which makes the circle a ring. It starts invisible
    // until onUpdate decides.
    _subtleMarker->fillColour.a = 0;
    _subtleMarker->strokeColour.a = 0.75f;
    _subtleMarker->strokeWidth = 1;
    _subtleMarker->isVisible = false;
}

} // namespace mivra
