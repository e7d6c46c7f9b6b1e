/*
 * Binds the configured actions and cursors, and moves the cursor between points of interest for
 * play without a pointer. Points are kept by section, and update() picks the current section from
 * whatever panel, screen or stage is in front. Navigation buttons search that section by
 * direction, while stepThroughPoints() walks it by index; both end in jumpToPointOfInterest(),
 * which records the jump, announces it as an event and places the cursor. An empty section name
 * stands for the current section.
 */
#include "mivra/input/Input.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/hints/Hints.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/input/Input.hpp"
#include "mivra/libs/maths/Maths.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/locations/Locations.hpp"
#include "mivra/photoAlbum/PhotoAlbum.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/display/Display.hpp"

#include <algorithm>

namespace mivra {

namespace {

using platform::DisplayObject;

// The cones are 120 degrees wide and turn by 45, so neighbouring ones overlap and no direction is
// left out.
constexpr float coneHalfAngle = 60;
constexpr float searchTurn = 45;
/// A point this close is the one that the cursor is on.
constexpr float samePointDistance = 5;

// A position is relative to the parent, so it is converted; an object without a parent is used as
// it stands.
Point contentPositionOf(const DisplayObject& object) {
    return object.parent() ? object.parent()->localToContent(object.position()) : object.position();
}

// Degrees run clockwise from up, which is 0 and also the answer for an action not named here.
float angleOf(std::string_view action) {
    if (action == "navigation-right")
        return 90;
    if (action == "navigation-down")
        return 180;
    return action == "navigation-left" ? 270 : 0;
}

} // namespace

Input::Input(const Context& context) : Manager(context) {
    bindActions();
    createCursors();
}

void Input::bindActions() {
    constexpr std::string_view mousePrefix = "mouse-";
    const Value config = readConfig("input");
    const bool isConsole = Brondel.Device.isNintendoSwitch();
    for (const auto& [action, inputs] : config["actions"][isConsole ? "switch" : "desktop"].map()) {
        std::vector<std::string> buttons = inputs.texts();
        // The configuration may write "mouse-left" where the action is registered with "left".
        for (std::string& button : buttons)
            if (button.starts_with(mousePrefix))
                button.erase(0, mousePrefix.size());
        Brondel.Input.registerAction(action, std::move(buttons));
    }
    if (isConsole)
        Brondel.Input.mapControls(brondel::ControlMapping::from(config["mappings"]["switch"]));
}

void Input::createCursors() {
    const Value config = readConfig("cursors");
    for (const Value& state : config["states"].list())
        Brondel.Cursor.createState(brondel::CursorState::from(state));
    // The states are created first, so that "default" can be among them when it is chosen.
    Brondel.Cursor.setState("default");
    Brondel.Cursor.setScale(Brondel.Settings.get("cursorScale").real(1));
}

void Input::update(float) {
    // A recorded jump lasts until the next update.
    _jump.reset();
    followOpenPanel();
    Brondel.Cursor.setScale(Brondel.Settings.get(_cursorScale).real(1));
    // This only ever turns the cursor off. Once the settings allow it again, enable() or a jump
    // has to turn it on.
    if (isCursorTurnedOff())
        Brondel.Cursor.disable();
    if (Brondel.Input.wasButtonJustPressed("interact") && Brondel.Cursor.isEnabled())
        Brondel.Cursor.wakeUp();
}

// The first match wins, so the order is the priority: with a popup over an open inventory, the
// popup's points are used. If nothing matches, the section stays as it was.
void Input::followOpenPanel() {
    if (mivra.frontend->hasPopup())
        setCurrentPOISection("popup-" + mivra.frontend->getCurrentPopupName());
    else if (mivra.photoAlbum->isOpen())
        setCurrentPOISection("photoAlbum");
    else if (mivra.hints->isOpen())
        setCurrentPOISection("hints");
    else if (mivra.inventory->isOpen())
        setCurrentPOISection("inventory");
    else if (mivra.locations->isOpen())
        setCurrentPOISection("locations");
    else if (mivra.photoAlbum->hasCanvas())
        setCurrentPOISection("canvas");
    else if (mivra.frontend->isOpen())
        setCurrentPOISection("frontend-" + mivra.frontend->getCurrentScreenName());
    else if (const Stage* stage = mivra.theatre->getCurrentStage())
        setCurrentPOISection(stage->getPOISection());
}

void Input::button(const ButtonEvent& event) {
    // While "manualCursorMovement" is held, navigation buttons cause no jump.
    if (event.state == ButtonState::JustPressed && event.button.find("navigation") != std::string::npos &&
        !Brondel.Input.isButtonPressed("manualCursorMovement"))
        jumpToNearestPointOfInterest(angleOf(event.button));
}

void Input::enable() {
    // The flag is cleared even when the settings keep the cursor off.
    _isDisabled = false;
    if (!isCursorTurnedOff())
        Brondel.Cursor.enable();
}

void Input::disable() {
    _isDisabled = true;
    Brondel.Cursor.disable();
}

bool Input::isCursorTurnedOff() const {
    return Brondel.Settings.get(_isCursorDisabled) || Brondel.Settings.get(_isTrailerMode);
}

void Input::setCurrentPOISection(std::string_view section) {
    // update() calls this with the same section again and again; without the early return the
    // index would go back to 0 each time and stepping would never get on.
    if (section == _section)
        return;
    _section = section;
    // Indices count from 1, so 0 stands before the first point: a step of 1 leads to the first, a
    // step of -1 wraps to the last.
    _index = 0;
}

void Input::registerPointOfInterest(std::string_view section, DisplayObject& object, std::string_view id) {
    if (id.empty())
        return;
    Section& points = editSection(section);
    // Points whose object is gone are dropped here, whenever something is registered in the
    // section.
    std::erase_if(points, [](const PointOfInterest& point) { return !point.object; });
    // A known ID keeps its place in the order and only gets the new object, so indices do not
    // shift.
    if (const auto found = std::ranges::find(points, id, &PointOfInterest::id); found != points.end())
        found->object = object;
    else
        points.push_back({std::string(id), object});
}

void Input::removePointOfInterest(std::string_view section, std::string_view id) {
    std::erase_if(editSection(section), [id](const PointOfInterest& point) { return point.id == id; });
}

void Input::clearPointsOfInterest(std::string_view section) {
    editSection(section).clear();
}

std::vector<DisplayObject*> Input::getPointsOfInterest(std::string_view section) const {
    std::vector<DisplayObject*> objects;
    for (const PointOfInterest& point : pointsOf(section))
        if (point.object)
            objects.push_back(point.object.get());
    return objects;
}

DisplayObject* Input::getPointOfInterest(std::string_view section, int index) const {
    const auto objects = getPointsOfInterest(section);
    // Counts only objects that still exist. With three of them, 1 to 3 are valid, and 0 or 4 gives
    // null.
    return index >= 1 && index <= std::ssize(objects) ? objects[std::size_t(index - 1)] : nullptr;
}

bool Input::jumpToPointOfInterest(int index, std::string_view section) {
    DisplayObject* object = getPointOfInterest(section, index);
    // True also when there is no such object; false means that the object is there but invisible.
    return !object || jumpToPointOfInterest(*object);
}

bool Input::jumpToPointOfInterest(DisplayObject& object) {
    if (!object.isVisible)
        return false;
    if (!mivra.shouldCursorBeHidden()) {
        Brondel.Cursor.enable();
        Brondel.Cursor.wakeUp();
    }
    if (!mivra.frontend->isOpen() && !mivra.shouldCursorBeHidden())
        Brondel.Cursor.show();

    const Jump jump{contentPositionOf(object), idOf(object)};
    // Stored before the event goes out, so that a listener already finds the jump recorded.
    _jump = jump;
    // The event is sent even when the cursor should be hidden; only the cursor calls around it
    // depend on that.
    engine.events.dispatch(
        Event{.type = Event::Type::Input, .phase = Event::Phase::PoiJump, .id = jump.id, .position = jump.position});
    if (!mivra.shouldCursorBeHidden())
        Brondel.Cursor.setPosition(jump.position);
    return true;
}

// Tries the wanted direction first, then turns clockwise in eighths until a cone holds a point:
// for 90 the next are 135 and 180. Without a match the cursor stays where it is.
void Input::jumpToNearestPointOfInterest(float angle) {
    for (int turn = 0; turn * searchTurn < 360; ++turn)
        if (DisplayObject* object = nearestInCone(angle + float(turn) * searchTurn)) {
            jumpToPointOfInterest(*object);
            return;
        }
}

DisplayObject* Input::nearestInCone(float angle) const {
    using brondel::Maths;
    const Point origin = Brondel.Cursor.getPosition();
    DisplayObject* nearest = nullptr;
    // Starting from the screen's width means that a point this far away or farther is not found.
    float shortest = engine.display.contentWidth();
    for (const auto& [id, object] : pointsOf({})) {
        // A button can be visible in itself while the whole HUD is hidden, hence the extra test
        // for "hud-" IDs.
        if (!object || !object->isVisible || (id.find("hud-") != std::string::npos && !mivra.hud->isVisible()))
            continue;
        const Point position = contentPositionOf(*object);
        const float distance = Maths::distanceBetweenVectors(origin, position);
        const float deviation = Maths::differenceBetweenAngles(Maths::angleBetweenVectors(origin, position), angle);
        // The point under the cursor is passed over, or the search would find it again. For an
        // angle of 90, a point at 45 is inside the cone and one at 20, which is 70 off, is not.
        if (distance > samePointDistance && distance < shortest && std::abs(deviation) <= coneHalfAngle) {
            nearest = object.get();
            shortest = distance;
        }
    }
    return nearest;
}

void Input::stepThroughPoints(int step) {
    const int count = int(getPointsOfInterest().size());
    // One attempt for each point, so invisible ones are skipped and the loop ends even if none can
    // be reached. With no points it does nothing.
    for (int attempt = 0; attempt < count; ++attempt) {
        _index += step;
        // With three points, stepping on from 3 gives 4 and wraps to 1; stepping back from 1 gives
        // 0 and wraps to 3.
        if (_index > count || _index < 1)
            _index = step > 0 ? 1 : count;
        if (jumpToPointOfInterest(_index))
            return;
    }
}

const Input::Section& Input::pointsOf(std::string_view section) const {
    // Reading an unknown section gives this shared empty list and, unlike editSection(), adds no
    // entry.
    static const Section none;
    const auto found = _sections.find(section.empty() ? _section : section);
    return found == _sections.end() ? none : found->second;
}

Input::Section& Input::editSection(std::string_view section) {
    // Creates the section if it does not exist yet, so points can be registered before it is ever
    // current.
    return _sections[section.empty() ? _section : std::string(section)];
}

std::string Input::idOf(const DisplayObject& object) const {
    const auto idIn = [&](const Section& points) {
        const auto found = std::ranges::find(points, &object, [](const auto& point) { return point.object.get(); });
        return found == points.end() ? std::string() : found->id;
    };
    // The current section is asked first, because the same object may be registered elsewhere
    // under another ID. The result is empty if no section has it.
    std::string id = idIn(pointsOf({}));
    for (auto section = _sections.begin(); id.empty() && section != _sections.end(); ++section)
        id = idIn(section->second);
    return id;
}

} // namespace mivra
