/*
 * Offers the pointer, touches, taps and buttons to the managers. A position arrives in two ways:
 * once a frame, from the mouse, the sticks or the cursor, and by event, from a finger or from the
 * button "interact", which is turned into a touch. Each way has its own chain of managers with the
 * menu at its head, and the first to return true ends the offer, so the order is the order of
 * priority. Buttons are not claimed like this: several managers hear the same one. While input is
 * disabled, the stage still hears buttons and a popup of the menu can still be answered.
 */
#include "mivra/core/InputRouter.hpp"

#include "mivra/chapters/Chapters.hpp"
#include "mivra/cinematic/Cinematic.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/core/StickSteering.hpp"
#include "mivra/flags/Flags.hpp"
#include "mivra/flyers/Flyers.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/hints/Hints.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/input/Input.hpp"
#include "mivra/libs/ovrisk/Ovrisk.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/locations/Locations.hpp"
#include "mivra/messages/Messages.hpp"
#include "mivra/notifications/Notifications.hpp"
#include "mivra/photoAlbum/PhotoAlbum.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/input/InputEvents.hpp"

#include <algorithm>

namespace mivra {

namespace {

using Chain = std::initializer_list<Manager*>;

bool offer(const PointerEvent& event, Chain chain) {
    return std::ranges::any_of(chain, [&](Manager* manager) { return manager->input(event); });
}

bool offer(const TapEvent& event, Chain chain) {
    return std::ranges::any_of(chain, [&](Manager* manager) { return manager->tap(event); });
}

// Any phase but Began and Moved counts as a release, so no press stays open after its touch is
// over.
ButtonState stateOf(platform::TouchPhase phase) {
    if (phase == platform::TouchPhase::Began)
        return ButtonState::JustPressed;
    return phase == platform::TouchPhase::Moved ? ButtonState::Pressed : ButtonState::JustReleased;
}

} // namespace

InputRouter::InputRouter(const Context& context, const ovrisk::Ovrisk& splash) : Context(context), _splash(splash) {
    _subscriptions.push_back(engine.events.on(this, &InputRouter::button));
    _subscriptions.push_back(engine.events.on(this, &InputRouter::tap));
    _subscriptions.push_back(engine.events.on(this, &InputRouter::onEvent));
    // On other devices button() supplies the touches, made from "interact".
    if (Brondel.Device.isMobile() || Brondel.Device.isNintendoSwitch())
        _subscriptions.push_back(engine.events.on(this, &InputRouter::onTouch));
}

void InputRouter::routeFramePointer(float dt) {
    const brondel::Device& device = Brondel.Device;
    std::optional<Point> position;
    bool isCursorMoving = true;
    if (device.isDesktop() || device.isWeb() || (device.isNintendoSwitch() && device.isSimulator())) {
        position = mousePosition();
    } else if (device.isTV()) {
        position = Brondel.Cursor.getPosition();
    } else if (device.isNintendoSwitch()) {
        const std::optional<Point> movement = steerBySticks(*this, dt);
        position = Brondel.Cursor.getPosition() + movement.value_or(Point{});
        // Sticks at rest still give a position to offer, but do not count as movement, so a cursor
        // that a touch has hidden is not shown again.
        isCursorMoving = movement.has_value();
        // The sticks take the cursor back from the finger; otherwise moveCursorToFinger() would go
        // on pulling it to the last touch.
        if (isCursorMoving)
            _followedTouch.reset();
    }
    // A device that fits none of the branches has no frame pointer, and a mouse may have no
    // position.
    if (!position)
        return;
    if (mivra.input->isDisabled()) {
        // A popup of the menu is answered even while the scene holds the game still, and with the cursor.
        if (mivra.frontend->hasPopup()) {
            showCursorAt(*position);
            mivra.frontend->input({.position = *position, .state = Brondel.Input.getFirstButtonState("interact")});
        }
        return;
    }

    if (isCursorMoving)
        showCursorAt(*position);
    // Done before the chain, because a flyer that takes the pointer ends it before the theatre
    // hears that its prop is covered.
    if (!mivra.frontend->isOpen() && areHandsFree() && mivra.flyers->pointInBounds(*position))
        mivra.theatre->clearPrimaryProp();
    offerFramePointer(*position);
}

void InputRouter::showCursorAt(Point position) {
    if (mivra.cinematic->isStarted() || Brondel.Settings.get(_isTrailerMode) ||
        mivra.flags->get("cursor-manuallyScrolling") || mivra.shouldCursorBeHidden())
        return;
    Brondel.Cursor.show();
    Brondel.Cursor.enable();
    Brondel.Cursor.setPosition(position);
}

void InputRouter::offerFramePointer(Point position) {
    const PointerEvent pointer{.position = position, .state = Brondel.Input.getFirstButtonState("interact")};
    const std::optional<ButtonState> phase = interactPhase();
    // The rest of a press that began on the open menu belongs to the menu, even if the menu has
    // closed since.
    if (_framePress.follow(phase, mivra.frontend->isOpen())) {
        mivra.frontend->input(pointer);
        return;
    }
    if (offer(pointer, {mivra.frontend.get(), mivra.cinematic.get(), mivra.hud.get()}))
        return;
    if (areHandsFree() && !mivra.photoAlbum->hasCanvas() && mivra.flyers->pointer(pointer))
        return;
    if (offer(pointer, {mivra.locations.get(), mivra.hints.get(), mivra.messages.get(), mivra.notifications.get(),
                        mivra.photoAlbum.get()}))
        return;

    // The inventory gets the press and the release through touch(), so here it learns of the
    // button only while it is held.
    if (mivra.inventory->input({position, phase == ButtonState::Pressed ? phase : std::nullopt}))
        return;
    // Only a fresh press that nothing in the chain wanted dismisses the message; hovering and
    // holding do not.
    if (!mivra.theatre->input({position, phase}) && phase == ButtonState::JustPressed)
        dismissMessage();
}

std::optional<ButtonState> InputRouter::interactPhase() const {
    const brondel::ButtonStates states = Brondel.Input.getButtonStates("interact");
    // Several inputs can stand for "interact" and differ in state, so the order decides. With a
    // key held while the mouse button goes down, Pressed wins and no second press begins.
    for (const ButtonState state : {ButtonState::Pressed, ButtonState::JustReleased, ButtonState::JustPressed})
        if (states.has(state))
            return state;
    return {};
}

std::optional<Point> InputRouter::mousePosition() {
    const std::optional<Point> mouse = Brondel.Input.getMousePosition();
    // A jump holds until the mouse itself moves. With the mouse at (100, 100) and a jump to (400,
    // 300), the answer stays (400, 300) until the mouse reads anything but (100, 100), having no
    // position included.
    if (_forced && _forced->mouseAtJump != mouse)
        _forced.reset();
    return _forced ? _forced->position : mouse;
}

void InputRouter::moveCursorToFinger() {
    if (!_followedTouch || Brondel.Device.isDesktop())
        return;
    // A lifted finger is forgotten here, and the cursor stays where the finger left it.
    if (_followedTouch->phase == ButtonState::JustReleased || _followedTouch->phase == ButtonState::Released) {
        _followedTouch.reset();
        return;
    }
    Brondel.Cursor.hide();
    // The cursor is hidden under a finger but still follows it, since other input, such as a
    // button, reads its position from there.
    if (!mivra.shouldCursorBeHidden())
        Brondel.Cursor.setPosition(_followedTouch->position, Brondel.Cursor.isIdle());
}

void InputRouter::onTouch(const platform::TouchEvent& event) {
    touch({.position = event.position, .phase = stateOf(event.phase), .id = event.id, .wasTouch = true});
}

void InputRouter::touch(const PointerEvent& event) {
    if (!isListening())
        return;
    // Following starts only with the press of a real touch. Later events replace the record until
    // moveCursorToFinger() finds the release in it.
    if (_followedTouch || (event.wasTouch && event.phase == ButtonState::JustPressed))
        _followedTouch = event;

    Brondel.Cursor.enable();
    // A touch made from a button leaves the cursor visible, since the player is pointing with it.
    if (event.wasTouch)
        Brondel.Cursor.hide();
    if (!mivra.shouldCursorBeHidden())
        Brondel.Cursor.setPosition(event.position, Brondel.Cursor.isIdle());

    // On a desktop computer a refusal does not mean that nobody wants the press, because
    // offerTouch() leaves out the theatre there. The frame's chain decides about the message
    // instead.
    if (!offerTouch(event) && !Brondel.Device.isDesktop() && event.phase == ButtonState::JustPressed)
        dismissMessage();
}

bool InputRouter::offerTouch(const PointerEvent& event) {
    // This way keeps a record apart from the frame's, as both can see the same click, and the
    // first to meet the release would clear a shared one.
    if (_touchPress.follow(event.phase, mivra.frontend->isOpen())) {
        mivra.frontend->input(event);
        return true;
    }
    if (offer(event, {mivra.frontend.get(), mivra.cinematic.get(), mivra.notifications.get(), mivra.photoAlbum.get(),
                      mivra.messages.get()}))
        return true;
    // Flyers come before the HUD, so one lying over the back button has to be passed over for the
    // button to answer.
    if (areHandsFree() && !mivra.hud->isPositionOverBackButton(event.position) && mivra.flyers->input(event))
        return true;
    if (offer(event, {mivra.hud.get(), mivra.locations.get(), mivra.hints.get()}))
        return true;
    // What the open album or menu did not claim must not fall through to the inventory or the
    // scene behind it.
    if (mivra.photoAlbum->isOpen() || mivra.frontend->isOpen())
        return false;
    // On a desktop computer the theatre takes the pointer from the frame's chain alone.
    return mivra.inventory->input(event) || (!Brondel.Device.isDesktop() && mivra.theatre->input(event));
}

void InputRouter::tap(const TapEvent& event) {
    if (!isListening() || offer(event, {mivra.frontend.get(), mivra.cinematic.get(), mivra.messages.get(),
                                        mivra.notifications.get(), mivra.photoAlbum.get()}))
        return;
    // Without a primary flyer the HUD has the first try at a tap; with one, the HUD is left out
    // and the flyers are asked at once.
    if (areHandsFree() && ((!mivra.flyers->getPrimaryFlyer() && mivra.hud->tap(event)) || mivra.flyers->tap(event)))
        return;
    offer(event, {mivra.locations.get(), mivra.hints.get(), mivra.inventory.get(), mivra.theatre.get()});
}

void InputRouter::button(const ButtonEvent& event) {
    // A stage hears every button, and before a shortcut can end it.
    mivra.theatre->button(event);
    // Checked after the stage has heard the button, so if the stage switches input off, that holds
    // for this very press.
    if (mivra.input->isDisabled()) {
        answerPopup(event);
        return;
    }
    mivra.input->button(event);
    for (Manager* manager : Chain{mivra.inventory.get(), mivra.hud.get(), mivra.locations.get(), mivra.hints.get(),
                                  mivra.photoAlbum.get()})
        manager->button(event);
    if (event.state == ButtonState::JustPressed && !mivra.input->isKeyboardDisabled())
        runShortcut(event.button);

    const brondel::Device& device = Brondel.Device;
    // On mobile devices real touches arrive through onTouch(), so none is made from the button.
    if (event.button != "interact" || device.isMobile())
        return;
    const std::optional<Point> position =
        device.isDesktop() || device.isWeb() ? mousePosition() : Brondel.Cursor.getPosition();
    if (position)
        touch({.position = *position, .phase = event.state, .wasFromButton = true});
}

void InputRouter::answerPopup(const ButtonEvent& event) {
    const brondel::Device& device = Brondel.Device;
    if (event.button != "interact" || !mivra.frontend->hasPopup() || !(device.isDesktop() || device.isWeb()))
        return;
    // Goes straight to the menu, because touch() drops everything while input is disabled.
    if (const std::optional<Point> position = mousePosition())
        mivra.frontend->input({.position = *position, .phase = event.state, .wasFromButton = true});
}

void InputRouter::runShortcut(std::string_view action) {
    const bool isCinematic = mivra.cinematic->isStarted();
    if (action == "goToPreviousStage") {
        const bool isBlocked =
            isCinematic || mivra.frontend->isOpen() || mivra.chapters->isChanging() || mivra.photoAlbum->isOpen();
        // One press does one thing: if it closes a window, the stage stays, and the next press
        // leaves it.
        if (!isBlocked && !mivra.theatre->closePrimaryWindow())
            mivra.theatre->goToPreviousStage();
    } else if (action == "toggleMainMenu" && !isCinematic) {
        mivra.frontend->toggle();
    } else if (action == "toggleDebug" && Brondel.Device.isSimulator()) {
        mivra.isDebugEnabled() ? mivra.disableDebug() : mivra.enableDebug();
    } else if (action == "takeScreenshot" && Brondel.Device.isSimulator()) {
        mivra.takeScreenshot();
    }
}

void InputRouter::onEvent(const Event& event) {
    // The mouse's own position is stored, not the result of mousePosition(). After an earlier jump
    // that would be the forced point, which differs from the mouse and would end the new jump at
    // once.
    if (event.is(Event::Type::Input, Event::Phase::PoiJump))
        _forced = {event.position, Brondel.Input.getMousePosition()};
}

bool InputRouter::isListening() const {
    return !_splash.isActive() && !mivra.input->isDisabled();
}

// Tells whether this step continues a press that began on the open menu. With the menu open,
// JustPressed is remembered but gives false, as the usual chain asks the menu first anyway.
// Pressed then gives true, and so does JustReleased, even if the menu has closed, after which the
// press is forgotten. A missing phase also forgets it.
bool InputRouter::MenuPress::follow(std::optional<ButtonState> phase, bool isMenuOpen) {
    if (phase == ButtonState::JustPressed) {
        isOn = isMenuOpen;
        return false;
    }
    const bool isMenus = isOn && (phase == ButtonState::Pressed || phase == ButtonState::JustReleased);
    if (phase != ButtonState::Pressed)
        isOn = false;
    return isMenus;
}

// Flyers react only when this holds: a stage must be there, without a focus, and no inventory icon
// may be on the move.
bool InputRouter::areHandsFree() const {
    const Stage* stage = mivra.theatre->getCurrentStage();
    return stage && !stage->getFocus() && !mivra.inventory->isPrimaryIconBeingDragged();
}

void InputRouter::dismissMessage() {
    mivra.messages->stop();
    mivra.messages->hide();
}

} // namespace mivra
