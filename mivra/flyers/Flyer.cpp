/*
 * Turns pointer events into dragging, pinching and throwing away of one flyer, and keeps its
 * outline, handles and attachments in step. `input` offers an event to the corner buttons first;
 * otherwise a press opens a gesture, against which `follow` and `pinch` measure and which
 * `deselect` ends. The visual's own position, rotation and scale are the state; the gesture holds
 * the fingers and the starting values. Removal goes through `Flyers`, which owns the flyer.
 */
#include "mivra/flyers/Flyer.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/flyers/FlyerHandles.hpp"
#include "mivra/flyers/Flyers.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/libs/maths/Maths.hpp"
#include "mivra/photoAlbum/PhotoAlbum.hpp"
#include "mivra/props/Outline.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "mivra/ui/Button.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/base/Log.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/input/InputEvents.hpp"

#include <algorithm>

namespace mivra {

using brondel::Maths;

namespace {

constexpr float heldAlpha = 0.75f;

} // namespace

Flyer::Flyer(const Context& context, const FlyerContent& content, FlyerParams params, platform::Group& parent)
    : Context(context),
      _name(std::move(params.name)),
      _isResizable(params.resizable),
      _isFreeRoaming(params.freeRoaming),
      _visual(parent.add<platform::Group>()) {
    if (const FlyerDefinition* definition = mivra.flyers->getFlyerDefinition(_name))
        _definition = *definition;
    loadContent(content);
    // Without content the flyer still exists, but it stays unplaced, is hit by no point and gets
    // no handles, since `FlyerHandles` reads the content's size unchecked.
    if (!_content)
        return;

    _content->x += _definition.contentOffset;
    mivra.applyModeFilter(*_content);
    // `getFreePosition` measures the visual, so the content must be in it by now.
    _visual->setPosition(clampPosition(mivra.flyers->getFreePosition(*this)));

    const Stage* stage = mivra.theatre->getCurrentStage();
    const std::string section = stage ? stage->getPOISection() : "stage-";
    mivra.input->registerPointOfInterest(section, *_visual, "flyer-" + _name);
    if (_isFreeRoaming)
        _handles = std::make_unique<FlyerHandles>(context, *this, section, std::move(params.onButton));
}

Flyer::~Flyer() = default;

void Flyer::onDestroy() {
    if (_outline)
        _outline->destroy();
    _visual->destroy();
}

void Flyer::loadContent(const FlyerContent& content) {
    const auto* path = std::get_if<platform::Path>(&content);
    if (!path) {
        _content = std::get<platform::DisplayObject*>(content);
        if (_content)
            _visual->insert(*_content);
        return;
    }
    if (!engine.display.imageSize(*path)) {
        engine.log.warning("Flyer '{}' has no picture: {}", _name, path->name);
        return;
    }

    _content = _visual->add<platform::Image>(*path);
    mivra.applyMask(*_content, path->name);
    if (path->directory == platform::Directory::Resource) {
        _outline = std::make_unique<Outline>(static_cast<const Context&>(*this), *_content, path->name);
        // With the outline reset to null, `pointInBounds` and `clampPosition` fall back to the
        // visual's own size.
        if (!_outline->created())
            _outline.reset();
    }
}

void Flyer::hideDeleteButton() {
    if (!_handles)
        return;
    ui::Button& button = _handles->get(FlyerButton::Delete);
    // `FlyerHandles` finds a button by its bounds without asking whether it is visible, so hiding
    // it alone would not keep the pointer off it.
    button.isVisible = false;
    button.disable();
}

void Flyer::update() {
    if (_outline)
        _outline->update();
    if (isLeading())
        for (const auto& attached : _attachments)
            attached->_visual->alpha = _visual->alpha;
    if (_handles)
        _handles->place();
    // Clamped again each frame, because `Flyers::createFlyer` sets a saved position as it stands,
    // inside the panel or not.
    _visual->setPosition(clampPosition(getCentre()));
}

bool Flyer::input(const PointerEvent& event) {
    if (mivra.photoAlbum->isOpen())
        return false;
    // Once a gesture runs, buttons and bounds are passed over: a second finger may land on a
    // corner button or beside the flyer and still join, and a fast drag does not lose its flyer.
    if (!_gesture && _handles && _handles->input(event))
        return true;
    if (!_gesture && !pointInBounds(event.position))
        return false;

    if (event.phase == ButtonState::JustPressed)
        grab(event);
    else if (_gesture && _gesture->first.press.isEndedBy(event))
        deselect();
    else if (_gesture)
        follow(event);
    return true;
}

void Flyer::grab(const PointerEvent& event) {
    engine.events.dispatch(Event{Event::Type::Flyer, Event::Phase::Moved});
    const Finger finger{Press(event), event.position};
    // Another finger joins as the second, replacing an earlier second one, and leaves the starting
    // pose alone. The first finger pressing again starts afresh.
    if (_gesture && _gesture->first.press.id != event.id)
        _gesture->second = finger;
    else
        _gesture = Gesture{finger, {}, getCentre(), _visual->rotation, _visual->xScale};
    _visual->alpha = heldAlpha;
    startMoving();
}

void Flyer::follow(const PointerEvent& event) {
    const bool isSecond = _gesture->second && _gesture->second->press.id == event.id;
    (isSecond ? *_gesture->second : _gesture->first).position = event.position;

    // A drag is counted from the press, not from the last event, so clamping leaves no drift: a
    // flyer at x 100 pressed at 90 goes to 130 once the pointer reaches 120.
    if (_isResizable && _gesture->second)
        pinch();
    else if (_isMoving)
        _visual->setPosition(_gesture->position + _gesture->first.position - _gesture->first.press.position);
    _visual->setPosition(clampPosition(getCentre()));
}

void Flyer::pinch() {
    stopMoving();
    startRotating();
    startResizing();

    const Finger& first = _gesture->first;
    const Finger& second = *_gesture->second;
    // Adds the change in angle of the line between the fingers: from a rotation of 10, a line that
    // goes from 30 to 50 gives 30.
    _visual->rotation = _gesture->rotation + Maths::angleBetweenVectors(first.position, second.position) -
                        Maths::angleBetweenVectors(first.press.position, second.press.position);
    const float startSpan = Maths::distanceBetweenVectors(first.press.position, second.press.position);
    const float span = Maths::distanceBetweenVectors(first.position, second.position);
    // Fingers on one spot give no usable ratio, so the scale then stays. Otherwise it grows with
    // the span: pressed 100 apart at scale 0.8 and spread to 150, the flyer gets 1.2.
    if (startSpan > 0 && span > 0)
        scale(_gesture->scale * span / startSpan);
    _visual->setPosition(Maths::centreBetweenVectors(first.position, second.position));
}

void Flyer::startMoving() {
    _isMoving = true;
    toFront();
}

void Flyer::deselect() {
    stopMoving();
    stopRotating();
    stopResizing();
    _gesture.reset();
    _visual->alpha = 1;
    if (_handles)
        _handles->letGo();
}

bool Flyer::tap(const TapEvent& event) {
    if (event.numTaps != 2 || !pointInBounds(event.position))
        return false;
    throwAway();
    return true;
}

void Flyer::throwAway() {
    // A copy, since each `removeFlyer` also detaches the removed flyer from this one's list while
    // the loop runs.
    const auto attachments = _attachments;
    for (auto attached = attachments.rbegin(); attached != attachments.rend(); ++attached)
        mivra.flyers->removeFlyer((*attached)->getName());
    mivra.flyers->removeFlyer(_name);
}

Point Flyer::getCentre() const {
    return _visual->position();
}

Point Flyer::clampPosition(Point position) const {
    const std::optional<Bounds> panel = _isFreeRoaming ? std::nullopt : mivra.flyers->getBounds();
    if (!panel)
        return position;
    // The limits apply to the centre, so half the size comes off each side. With the panel from 0
    // to 400, a width of 100 and an `xMinOffset` of 10, x stops at 40: the left edge at -10 plus
    // the offset meets 0.
    const Size half = (_outline ? *_outline->getSize() : _visual->contentBounds().size()) * 0.5f;
    return {Maths::clamp(position.x, panel->xMin + half.width - _definition.xMinOffset,
                         panel->xMax - half.width - _definition.xMaxOffset),
            Maths::clamp(position.y, panel->yMin + half.height, panel->yMax - half.height)};
}

bool Flyer::pointInBounds(Point point) const {
    if (_outline)
        return _outline->pointInBounds(point);
    const Size size{_visual->width() * _visual->xScale, _visual->height() * _visual->yScale};
    return _content && Maths::pointInRotatedRectangle(point, getCentre(), size, _visual->rotation);
}

void Flyer::scale(float xScale, std::optional<float> yScale) {
    _visual->xScale = xScale;
    _visual->yScale = yScale.value_or(xScale);
}

void Flyer::toFront() {
    _visual->toFront();
    // Raised backwards, so that the first attached ends up highest: with A and then B attached,
    // the order from below is this flyer, B, A.
    for (auto attached = _attachments.rbegin(); attached != _attachments.rend(); ++attached)
        (*attached)->_visual->toFront();
    if (_outline)
        _outline->toFront();
}

bool Flyer::isLeading() const {
    // The last touched flyer goes on leading after a release, when there is no primary any more.
    return _isPrimary || mivra.flyers->getLastTouchedFlyer() == this;
}

void Flyer::attachFlyer(Flyer& flyer) {
    _attachments.emplace_back(flyer);
}

void Flyer::detachFlyer(const Flyer& flyer) {
    std::erase_if(_attachments, [&](const Handle<Flyer>& attached) { return attached.get() == &flyer; });
}

bool Flyer::isAttached(const Flyer& flyer) const {
    return std::ranges::find(_attachments, &flyer, &Handle<Flyer>::get) != _attachments.end();
}

} // namespace mivra
