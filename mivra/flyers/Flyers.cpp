/*
 * Owns the open flyers, routes pointer events among them and keeps their positions in a flag. An
 * event goes to the primary flyer first, then down the stack from the top, and the flyer that
 * takes it becomes primary. `_lastTouched` outlives the release and keeps its flyer on top and
 * leading. A panel flyer brings the examine panel, and a click on its close button or a release
 * outside it removes all flyers. A load empties everything when it begins and reads the positions
 * again when it ends.
 */
#include "mivra/flyers/Flyers.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/flags/Flags.hpp"
#include "mivra/flyers/ExaminePanel.hpp"
#include "mivra/flyers/Flyer.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/input/Input.hpp"
#include "mivra/libs/maths/Maths.hpp"
#include "mivra/libs/random/Random.hpp"
#include "mivra/messages/Messages.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/display/Display.hpp"
#include "platform/input/InputEvents.hpp"
#include "platform/time/Scheduler.hpp"

#include <algorithm>

namespace mivra {

namespace {

constexpr std::string_view positionsFlag = "flyers-flyerPositions";
constexpr int randomNameLength = 10;
constexpr int placingAttempts = 6;

} // namespace

Flyers::Flyers(const Context& context) : SnapGroups(context), _visual(engine.display.add<platform::Group>()) {
    const Value config = readConfig("flyers");
    for (const auto& [name, entry] : config["flyers"].map())
        _definitions[name] = {entry["path"].text(), entry["contentOffset"].real(), entry["boundsOffset"]["xMin"].real(),
                              entry["boundsOffset"]["xMax"].real()};
    defineGroups(config);
    _events = engine.events.on(this, &Flyers::onEvent);
}

Flyers::~Flyers() = default;

void Flyers::postInit() {
    SnapGroups::postInit();
    _positions = mivra.flags->get(positionsFlag);
}

void Flyers::reset() {
    // Flyers go while the snap groups still stand, because `removeFlyer` calls `disconnect` for
    // each.
    removeAllFlyers();
    SnapGroups::reset();
    _positions = {};
}

void Flyers::onEvent(const Event& event) {
    if (event.is(Event::Type::Load, Event::Phase::Began))
        reset();
    else if (event.is(Event::Type::Load, Event::Phase::Ended))
        postInit();
}

void Flyers::update(float) {
    for (const auto& flyer : _flyers)
        flyer->update();
    rememberPositions();
    updateGroups();
    sendAllFlyersToFront();
    // A flyer is destroyed at the end of its fade, which leaves an empty entry to sweep out.
    std::erase_if(_fading, [](const Owned<Flyer>& flyer) { return !flyer; });

    if (_panel) {
        // Must follow `sendAllFlyersToFront`: `setShown` lifts the close button above the flyer
        // just raised in the same group. Free-roaming flyers alone do not bring up the panel.
        _panel->setShown(countFlyers(true) > 0);
        const std::optional<Point> pointer =
            Brondel.Device.isTV() ? Brondel.Cursor.getPosition() : Brondel.Input.getMousePosition();
        // A primary flyer puts the highlight out without the pointer being read, as it may be
        // absent. With neither, the highlight stays as it is.
        if (_primary || pointer)
            _panel->highlightCloseButton(!_primary && _panel->isOverCloseButton(*pointer));
    }
}

void Flyers::rememberPositions() {
    bool hasMoved = false;
    for (const auto& flyer : _flyers) {
        const Point centre = flyer->getCentre();
        // A flyer with no saved position differs too, so it is stored on its first update.
        if (savedPosition(flyer->getName()) == centre)
            continue;
        _positions.set(flyer->getName(), Value::Map{{"x", centre.x}, {"y", centre.y}});
        hasMoved = true;
    }
    if (hasMoved)
        mivra.flags->set(positionsFlag, _positions, {}, true);
}

std::optional<Point> Flyers::savedPosition(std::string_view name) const {
    const Value& saved = _positions[name];
    return saved.isMap() ? std::optional(Point{saved["x"].real(), saved["y"].real()}) : std::nullopt;
}

Flyer* Flyers::createFlyer(const FlyerContent& content, FlyerParams params) {
    if (params.name.empty())
        params.name = Brondel.Random.string(randomNameLength, {.includeSpaces = false});
    if (getFlyer(params.name))
        return nullptr;

    // Each panel flyer builds the panel anew, fitted to the present inventory bar. This has to
    // come before the flyer, whose constructor clamps to the panel.
    if (!params.freeRoaming)
        _panel = std::make_unique<ExaminePanel>(static_cast<const Context&>(*this), *_visual);
    const bool relocks = !params.skipRelock;
    Flyer& flyer =
        engine.lifetimes.make<Flyer>(static_cast<const Context&>(*this), content, std::move(params), *_visual);
    _flyers.emplace_back(flyer);
    _lastTouched = flyer;

    if (relocks)
        restoreLockedGroups();
    // The saved place overrides the free one found by the constructor.
    if (const auto position = savedPosition(flyer.getName()))
        flyer.getVisual().setPosition(*position);
    return &flyer;
}

Flyer* Flyers::getFlyer(std::string_view name) const {
    const auto found = std::ranges::find_if(_flyers, [&](const auto& flyer) { return flyer->getName() == name; });
    return found == _flyers.end() ? nullptr : found->get();
}

const FlyerDefinition* Flyers::getFlyerDefinition(std::string_view name) const {
    const auto found = _definitions.find(name);
    return found == _definitions.end() ? nullptr : &found->second;
}

int Flyers::countFlyers(bool onlyPanelFlyers) const {
    return int(
        std::ranges::count_if(_flyers, [&](const auto& flyer) { return !onlyPanelFlyers || !flyer->isFreeRoaming(); }));
}

void Flyers::removeFlyer(std::string_view name, std::optional<double> fade) {
    Flyer* flyer = getFlyer(name);
    if (!flyer)
        return;

    const auto entry = std::ranges::find(_flyers, flyer, &Owned<Flyer>::get);
    // Out of the list but kept alive, as the detaching and the event still need it; whoever hears
    // of the closing no longer finds it by name. `name` may view the flyer's own name, so it is
    // not read after the lookup.
    Owned<Flyer> removed = std::move(*entry);
    _flyers.erase(entry);
    if (_primary.get() == flyer)
        _primary = {};
    if (_lastTouched.get() == flyer)
        _lastTouched = {};
    for (const auto& other : _flyers) {
        other->detachFlyer(*flyer);
        flyer->detachFlyer(*other);
    }
    disconnect(flyer->getName());
    engine.events.dispatch(Event{.type = Event::Type::Flyer, .phase = Event::Phase::Closed, .id = flyer->getName()});

    if (fade) {
        engine.scheduler.to(flyer->getVisual(),
                            {.time = *fade, .alpha = 0, .onComplete = [flyer] { flyer->destroy(); }});
        // The fade's callback holds a bare pointer, so the owner has to be kept until then.
        _fading.push_back(std::move(removed));
    }
}

void Flyers::removeAllFlyers(std::optional<double> fade) {
    while (!_flyers.empty())
        removeFlyer(_flyers.back()->getName(), fade);
    if (_panel)
        _panel->setShown(false);
}

Point Flyers::getFreePosition(Flyer& flyer) const {
    if (_flyers.empty())
        return engine.display.contentCentre();

    platform::Group& visual = flyer.getVisual();
    const Size half = visual.contentBounds().size() * 0.5f;
    const Size room{engine.display.contentWidth(), engine.display.contentHeight() - mivra.inventory->getHeight()};
    // Keeps the whole flyer in the room: 200 wide in 1000 draws a centre from 100 to 900. At 600
    // wide in 500 the upper limit is raised to the margin, and 300 is the one result.
    const auto draw = [this](float margin, float length) {
        return float(Brondel.Random.inRange(int(margin), int(std::max(margin, length - margin))));
    };
    const auto isInTheWay = [&](const Owned<Flyer>& other) {
        return other.get() != &flyer &&
               brondel::Maths::haveRectanglesCollided(visual.contentBounds(), other->getVisual().contentBounds());
    };

    // The visual itself moves to each try, since the overlap is tested on its bounds. If every try
    // fails, the last place is kept, overlap and all.
    for (int attempt = 0; attempt < placingAttempts; ++attempt) {
        visual.setPosition({draw(half.width, room.width), draw(half.height, room.height)});
        if (std::ranges::none_of(_flyers, isInTheWay))
            break;
    }
    return visual.position();
}

std::optional<Bounds> Flyers::getBounds() const {
    return _panel ? std::optional(_panel->getBounds()) : std::nullopt;
}

bool Flyers::pointInBounds(Point point) const {
    // An entry of `_fading` can be empty between the end of its fade and the next `update`.
    const auto covers = [&](const Owned<Flyer>& flyer) { return flyer && flyer->pointInBounds(point); };
    return std::ranges::any_of(_flyers, covers) || std::ranges::any_of(_fading, covers);
}

bool Flyers::pointInPanel(Point point) const {
    return _panel && _panel->contains(point);
}

void Flyers::sendAllFlyersToFront() {
    _visual->toFront();
    if (Flyer* top = _primary ? _primary.get() : _lastTouched.get())
        top->toFront();
    mivra.messages->toFront();
    mivra.inventory->toFront();
    mivra.hud->toFront();
}

void Flyers::hide() {
    _visual->isVisible = false;
}

void Flyers::show() {
    _visual->isVisible = true;
}

void Flyers::setLastTouchedFlyer(Flyer& flyer) {
    _lastTouched = flyer;
}

void Flyers::releaseCurrentFlyer() {
    if (_primary)
        _primary->deselect();
    setPrimary(nullptr);
    // Unlike a plain release, this leaves no flyer leading or kept on top.
    _lastTouched = {};
}

void Flyers::setPrimary(Flyer* flyer) {
    for (const auto& each : _flyers)
        each->markAsPrimary(each.get() == flyer);
    _primary = flyer;
    if (_primary)
        _lastTouched = flyer;
}

Flyer* Flyers::offerToTopmost(const std::function<bool(Flyer&)>& offer) const {
    const auto visualOf = [](const Owned<Flyer>& flyer) -> const platform::DisplayObject* {
        return &flyer->getVisual();
    };
    // A copy, walked from the front, because an offer can reorder the group through `toFront` or
    // take a flyer out. Children that are not flyers, such as the panel, are passed over.
    const std::vector<platform::DisplayObject*> stack = _visual->children();
    for (auto visual = stack.rbegin(); visual != stack.rend(); ++visual) {
        const auto found = std::ranges::find(_flyers, *visual, visualOf);
        Flyer* flyer = found == _flyers.end() ? nullptr : found->get();
        if (flyer && offer(*flyer))
            return flyer;
    }
    return nullptr;
}

bool Flyers::offerToPrimary(const PointerEvent& event) {
    if (!_primary || !_primary->input(event))
        return false;
    // If the event made the flyer throw itself away, `removeFlyer` has emptied `_primary`, and
    // this empties `_lastTouched` too.
    _lastTouched = _primary;
    return true;
}

bool Flyers::offerToAll(const PointerEvent& event) {
    Flyer* taker = offerToTopmost([&](Flyer& flyer) { return flyer.input(event); });
    if (taker)
        setPrimary(taker);
    return taker != nullptr;
}

bool Flyers::pointer(const PointerEvent& event) {
    if (_flyers.empty())
        return false;
    if (offerToPrimary(event) || offerToAll(event))
        return true;
    setPrimary(nullptr);
    return pointInPanel(event.position);
}

bool Flyers::input(const PointerEvent& event) {
    // The primary flyer comes before the close button, so a drag across the button keeps its
    // flyer.
    bool isConsumed = offerToPrimary(event);

    const bool isOverCloseButton = _panel && _panel->isOverCloseButton(event.position);
    if (_panel)
        _panel->highlightCloseButton(isOverCloseButton);
    if (isOverCloseButton && event.phase == ButtonState::JustPressed)
        _panel->isCloseButtonPressed = true;

    isConsumed = isConsumed || isOverCloseButton || offerToAll(event) || pointInPanel(event.position);
    if (event.phase == ButtonState::JustReleased)
        release(event.position);
    return isConsumed;
}

void Flyers::release(Point position) {
    setPrimary(nullptr);
    if (!_panel)
        return;

    // `exchange` must stand first, so that every release clears the flag. The button counts only
    // when both press and release were on it.
    const bool isOnButton = std::exchange(_panel->isCloseButtonPressed, false) && _panel->isOverCloseButton(position);
    const bool isOutside = !_panel->contains(position) && !mivra.inventory->isPositionWithinInventory(position);
    // A hidden panel contains no point, so without `isShown` any release off the inventory would
    // count as outside it.
    if (_panel->isShown() && (isOnButton || isOutside)) {
        removeAllFlyers();
        mivra.inventory->deselectCurrentlySelectedItem();
        _panel->highlightCloseButton(false);
        mivra.inventory->onFlyerClose();
    }
}

bool Flyers::tap(const TapEvent& event) {
    // Within the panel only the primary flyer gets the tap. The flyer returned by `offerToTopmost`
    // may already be gone, so it serves only as a yes or no.
    return (_primary && _primary->tap(event)) || pointInPanel(event.position) ||
           offerToTopmost([&](Flyer& flyer) { return flyer.tap(event); });
}

} // namespace mivra
