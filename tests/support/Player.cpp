/*
 * Turns steps such as click, use and turn into mouse or touch input for a headless game. A step on
 * a prop takes a free point from reach(), plays press, moves and release there, and ends in
 * finishStep(), which lets the game settle, waits until it takes input and reports new warnings.
 * The pieces share _pointer and _isPressing, so a press has to come before the moves and the
 * release of a drag. A wait that runs out or a check that fails ends in giveUp(), which throws.
 * Within inOneGo() steps settle briefly, and screenshots and restarts from finishStep() wait for
 * the end.
 */
#include "tests/support/Player.hpp"

#include "game/scripts/Hub.hpp"
#include "game/scripts/Locations.hpp"
#include "mivra/flags/Flags.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/maths/Maths.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/messages/Messages.hpp"
#include "mivra/notifications/Notifications.hpp"
#include "mivra/props/Hotspot.hpp"
#include "mivra/props/Prop.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Text.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace test {
namespace {

using mivra::Prop;
using platform::Bounds;
using platform::Value;

/// Long enough for a solved puzzle to open, and for the change of stage that may follow.
constexpr double settlingTime = 1100;
// Replaces settlingTime between the steps of inOneGo(), and in multiples spaces out the clicks
// within a step.
constexpr double briskPause = 200;
/// Captions lie along the top, and take the click that lands on them.
constexpr float captionBand = 70;
/// So does the picture of a new item, in the middle of the screen.
constexpr platform::Size pickupPicture{90, 90};
// Counted in milliseconds from _lastPickup.
constexpr double pickupPictureTime = 3100;
// Height of the strip at the bottom of the screen that use() tries to keep out of.
constexpr float barBand = 56;

std::string describe(const Target& target) {
    return target.id + (target.keys.empty() ? "" : " " + Value(target.keys).toJson());
}

// The zone that leads back counts only while there is a previous stage, and a button only while it
// is visible, so that hidden parts of the HUD do not rule out points.
bool isUnderHud(const mivra::Context& context, Point point) {
    const mivra::Hud& hud = *context.mivra.hud;
    const bool hasBackZone = !context.mivra.theatre->getPreviousStageName().empty();
    return (hasBackZone && hud.getPreviousStageZoneBounds().contains(point)) ||
           std::ranges::any_of(hud.getButtons(),
                               [&](auto* button) { return button->isVisible && button->atPosition(point); });
}

// VELMARINE_SHOTS_SIZE, such as 2560x1440, plays a screenshot run in a window of that size.
platform::PixelSize windowSizeFor(const Habits& habits) {
    platform::PixelSize size = habits.windowSize;
    // A number that cannot be read leaves the habit's own: "2560" alone, with the default habits,
    // gives 2560x720.
    if (const char* wanted = std::getenv("VELMARINE_SHOTS_SIZE"))
        std::sscanf(wanted, "%dx%d", &size.width, &size.height);
    return size;
}

GameOptions optionsFor(const Habits& habits) {
    return {.system = habits.isOnPhone ? device::phone() : device::desktop(),
            .windowSize = windowSizeFor(habits),
            .showsSplash = habits.watchesSplash,
            .seed = habits.seed,
            .disk = habits.disk};
}

} // namespace

platform::Text* findText(platform::DisplayObject& object, std::string_view wanted) {
    // A hidden or mostly faded group rules out everything in it, whatever the state of its
    // children.
    if (!object.isVisible || object.alpha < 0.5f)
        return nullptr;
    if (auto* text = dynamic_cast<platform::Text*>(&object))
        return text->text() == wanted ? text : nullptr;
    // The last match among the children wins, as later children are drawn over earlier ones.
    platform::Text* topmost = nullptr;
    if (platform::Group* group = object.asGroup())
        for (platform::DisplayObject* child : group->children())
            if (platform::Text* found = findText(*child, wanted))
                topmost = found;
    return topmost;
}

Target nth(int ordinal, Target target) {
    target.ordinal = ordinal;
    return target;
}

// Tries the centres of a grid of 13 by 13 cells over the hotspot's box. In a box from 0 to 130 the
// columns fall at 5, 15 and so on to 125, so that no sample lies on the edge. Gives nothing for a
// prop without a hotspot, or when no sample passes.
std::optional<Point> findReachablePoint(const mivra::Context& context, Prop& prop, bool evenIfCovered) {
    constexpr int samples = 13;
    constexpr float margin = 2;

    const mivra::Hotspot* hotspot = prop.getHotspot();
    if (!hotspot)
        return std::nullopt;

    const Bounds box = hotspot->contentBounds();
    const Bounds screen =
        Bounds::around(context.engine.display.contentCentre(), {context.engine.display.contentWidth() - 2 * margin,
                                                                context.engine.display.contentHeight() - 2 * margin});
    std::vector<Point> points;
    Point sum;
    for (int row = 0; row < samples; ++row) {
        for (int column = 0; column < samples; ++column) {
            const Point point{std::lerp(box.xMin, box.xMax, (float(column) + 0.5f) / samples),
                              std::lerp(box.yMin, box.yMax, (float(row) + 0.5f) / samples)};
            // With evenIfCovered only the test for the topmost prop is dropped; the point must
            // still be on the screen, in the hotspot and clear of the HUD.
            if (screen.contains(point) && hotspot->contains(point) && !isUnderHud(context, point) &&
                (evenIfCovered || prop.getStage().getPropAtPosition(point) == &prop))
                sum += points.emplace_back(point);
        }
    }
    if (points.empty())
        return std::nullopt;
    // The mean of the free points may itself be covered or outside the hotspot, as with a ring, so
    // the free point nearest to it is returned instead.
    const Point middle = sum / float(points.size());
    return std::ranges::min(points, {},
                            [middle](Point point) { return std::hypot(point.x - middle.x, point.y - middle.y); });
}

Player::Player(const Habits& habits) : _habits(habits), _game(optionsFor(habits)) {}

// Catches the warnings logged since the last finished step.
Player::~Player() {
    reportWarnings();
}

void Player::play() {
    mivra::Frontend& menu = *_game.mivra().frontend;
    waitUntil([&] { return menu.isOpen(); }, "the menu");
    _game.wait(settlingTime);
    if (menu.hasPopup())
        inOneGo([&] { clickText("No"); });
    // The button shown depends on whether there is a game to resume, so the same call serves a
    // first start and a restart.
    clickText(findText(_game->display.root(), "Resume Game") ? "Resume Game" : "New Game");
    waitUntil([&] { return !menu.isOpen(); }, "the menu to close");
}

// Builds the state by hand, then saves it and resumes. For area 3 it unlocks doors 1 and 2, picks
// up the plates of areas 1 to 3 and drops those of 1 and 2, which leaves area 3's plates in hand.
void Player::resumeAtArea(int area) {
    using namespace game;
    mivra::Core& core = _game.mivra();
    const auto set = [&](const FlagKey& flag) {
        // The same form of key that flag() reads.
        core.flags->set(fmt::format("game-stages-{}-{}", flag.scope, flag.name), true);
    };

    for (const StageFlag& flag : {hub::introSeen, hub::hatchOpen, hub::doorOpen})
        set(flag);
    for (int earlier = 1; earlier < area; ++earlier)
        set(hub::doorUnlocked(earlier));
    core.flags->set("currentAreaIndex", area);
    _game.Brondel().Settings.set("tutorialEnabled", false);
    core.inventory->pickupItem("cameraAndPhotoAlbum", true);
    for (const Location& location : locations) {
        if (location.area <= area)
            core.inventory->pickupItem(location.plate(), true);
        if (location.area < area)
            core.inventory->dropItem(location.plate());
    }
    // Entering the hub first makes it the stage that the restart saves, and play() then resumes
    // there.
    _game.enter(hub::stages::consoles);
    _game.restart();
    play();
}

void Player::click(const Target& target, int times) {
    for (int i = 0; i < times; ++i) {
        // The point is sought afresh for every click, since the last one may have moved or covered
        // the prop.
        clickAt(reach(target));
        finishStep("click " + target.id);
    }
}

void Player::clickUntil(const Target& target, const std::function<bool()>& isRight) {
    constexpr int patience = 40;
    // The condition is asked before the first click, so a dial that is already right is left
    // alone.
    for (int clicks = 0; !isRight(); ++clicks) {
        if (clicks == patience)
            giveUp(fmt::format("no number of clicks on '{}' is right", describe(target)));
        click(target);
    }
}

// Passes over a prop that is hidden or disabled, but one that is not in the stage at all still
// makes prop() give up.
void Player::takeIfThere(const Target& target, std::string_view item) {
    if (sees(target) && !prop(target).isDisabled())
        take(target, item);
}

void Player::visit(std::string_view stageName) {
    click(wayTo(stageName));
    // The click has already waited for any change of stage to end, so the name is that of the
    // stage arrived at.
    if (this->stageName() != stageName)
        giveUp(fmt::format("the way to '{}' led here", stageName));
}

void Player::take(const Target& target, std::string_view item) {
    click(target);
    if (!holds(item))
        giveUp(fmt::format("'{}' did not give '{}'", describe(target), item));
}

void Player::use(std::string_view item, const Target& target) {
    // An item cannot be dropped through the open bar, so aim above it where the prop allows.
    const Point point = reach(target);
    // With a content height of 720 the lowest raised point is at 664: a point at 700 moves up to
    // 664 if the same prop is topmost there, and otherwise stays at 700.
    const Point raised{point.x, std::min(point.y, _game->display.contentHeight() - barBand)};
    const mivra::Stage& stage = _game.stage();
    useAt(item, stage.getPropAtPosition(raised) == stage.getPropAtPosition(point) ? raised : point);
}

void Player::use(std::string_view item) {
    useAt(item, centre());
}

void Player::useAt(std::string_view item, Point point) {
    if (_habits.selectsItems) {
        select(item);
        // Selecting may have opened the bar over a point that was clear when reach() found it.
        clearTheWayTo(point);
        _game.wait(2 * briskPause);
        clickAt(point);
    } else {
        pressAt(iconOf(item));
        moveTo(centre());
        _game.wait(briskPause);
        moveTo(point);
        release();
    }
    finishStep(fmt::format("use {}", item));
}

void Player::combine(std::string_view item, std::string_view with) {
    // Found before the press, because iconOf() may have to click the inventory open, which cannot
    // be done in the middle of a drag.
    const Point onto = iconOf(with);
    pressAt(iconOf(item));
    moveTo(onto);
    release();
    finishStep(fmt::format("combine {} with {}", item, with));
}

// Does not end in finishStep(), where the restarts habit would quit the game between the selection
// and the click that uses it.
void Player::select(std::string_view item) {
    if (_game.mivra().inventory->getCurrentlySelectedItemID() != item)
        clickAt(iconOf(item));
}

Point Player::iconOf(std::string_view item) {
    awaitReady();
    mivra::Inventory& inventory = *_game.mivra().inventory;
    if (!holds(item))
        giveUp(fmt::format("'{}' is not held", item));
    if (!inventory.isOpen())
        clickAt(_game.mivra().hud->getButton("inventory-closed")->contentBounds().centre());
    // The icon's place is read only after the opening has ended, so that the pointer does not aim
    // at where it was on the way.
    waitUntil([&] { return inventory.isOpen() && !inventory.isTransitioning(); }, "the inventory to open");
    return inventory.getIconBounds(item).value().centre();
}

void Player::drag(const Target& target, const Target& onto) {
    const Point from = reach(target);
    pressAt(from);
    // Aims at the middle of the hotspot's box without the tests of reach(), so the goal may lie
    // under another prop, but it must have a hotspot.
    moveTo(prop(onto).getHotspot()->contentBounds().centre());
    release();
    finishStep("drag " + target.id);
}

void Player::dragBy(const Target& target, Point travel) {
    pressAt(reach(target));
    // The press has set _pointer to the point it reached, so the travel counts from there and not
    // from the prop's position.
    moveTo(_pointer + travel);
    release();
    finishStep("drag " + target.id);
}

void Player::turn(const Target& target, float degrees) {
    constexpr float radius = 45;
    constexpr int steps = 12;

    const Point reached = reach(target);
    const Point pivot = prop(target).getPosition();
    // So close to the pivot the angle of the pointer means little, so the press goes 8 above it
    // instead.
    const bool isOnPivot = std::hypot(reached.x - pivot.x, reached.y - pivot.y) < 5;
    pressAt(isOnPivot ? pivot + Point{0, -8} : reached);
    const float start = brondel::Maths::angleBetweenVectors(pivot, _pointer);
    // Small steps make the direction plain: 270 degrees go by in twelve steps of 22.5, where a
    // single jump would look the same as 90 degrees the other way.
    for (int step = 1; step <= steps; ++step)
        moveTo(pivot + brondel::Maths::vectorFromAngle(start + degrees * float(step) / steps) * radius, 1);
    release();
    finishStep("turn " + target.id);
}

void Player::back(int times) {
    for (int i = 0; i < times; ++i) {
        awaitReady();
        const std::string from = stageName();
        const mivra::HudButton& button = *_game.mivra().hud->getButton("back");
        waitUntil([&] { return button.isVisible && _game.mivra().hud->isVisible(); }, "the back button");
        clickAt(button.contentBounds().centre());
        // Without this the step could finish on the old stage, before the change has begun.
        waitUntil([&] { return stageName() != from; }, "the step back");
        finishStep("back");
    }
}

void Player::type(const std::string& text) {
    for (const char character : text)
        _game.type({character});
    // Finishes once for the whole text, so that no restart falls between two characters.
    finishStep("type");
}

void Player::clickText(std::string_view text) {
    waitUntil([&] { return findText(_game->display.root(), text) != nullptr; }, fmt::format("the text '{}'", text));
    _game.wait(3 * briskPause);
    // Looked up again, because the text may have moved or been replaced during the pause. There is
    // no finishStep(), as a menu may be open with no stage to wait for.
    clickAt(findText(_game->display.root(), text)->contentBounds().centre());
    _game.wait(3 * briskPause);
}

void Player::wait(double milliseconds) {
    _game.wait(milliseconds);
    takeScreenshot("wait");
}

void Player::waitUntil(const std::function<bool()>& condition, std::string_view what, double milliseconds) {
    if (!_game.waitUntil(condition, milliseconds))
        giveUp(fmt::format("waited in vain for {}", what));
}

void Player::waitForStage(std::string_view name) {
    // The name alone is not enough, since the change to that stage may still be under way.
    waitUntil([&] { return stageName() == name && !_game.mivra().theatre->isChangingStage(); }, name);
    takeScreenshot("arrive");
}

// Calls may be nested: only when the outermost one ends is the depth 0 again, and finishStep()
// then waits the full time, takes its screenshot and restarts if the habits say so. With the menu
// open there is no stage to settle, so nothing is finished.
void Player::inOneGo(const std::function<void()>& steps) {
    ++_goDepth;
    steps();
    --_goDepth;
    if (!_game.mivra().frontend->isOpen())
        finishStep("done");
}

// Waits until some visible match has a free point, and takes the first in the stage's order. Once
// waitUntil() returns, the point is set, as it would have thrown otherwise.
Point Player::reach(const Target& target) {
    std::optional<Point> point;
    const auto isReachable = [&] {
        if (isReady())
            for (Prop* candidate : matches(target)) {
                if (!candidate->isVisible())
                    continue;
                point = findReachablePoint(_game.context(), *candidate);
                if (point)
                    return true;
            }
        return false;
    };
    waitUntil(isReachable, fmt::format("a way to reach '{}'", describe(target)));

    clearTheWayTo(*point);
    return *point;
}

// Removes what would take the press before the prop does. It uses clickAt() and not click(), which
// would come back here through reach().
void Player::clearTheWayTo(Point point) {
    mivra::Core& core = _game.mivra();
    if (Bounds::around(centre(), pickupPicture).contains(point))
        _game.wait(_lastPickup + pickupPictureTime - _game.clock().now());
    if (point.y < captionBand)
        waitUntil([&] { return !core.messages->currentlyHasMessage(); }, "the caption to go");
    // When the notifications take input at this point, one click is spent on them before the real
    // one.
    if (core.notifications->input({.position = point})) {
        clickAt(point);
        _game.wait(3 * briskPause);
    }
    if (core.inventory->isOpen() && core.inventory->isPositionWithinInventory(point)) {
        // The button is named for the state it shows: "inventory-open" closes the bar, and
        // "inventory-closed" in iconOf() opens it.
        clickAt(core.hud->getButton("inventory-open")->contentBounds().centre());
        _game.wait(2 * briskPause);
    }
}

void Player::pressAt(Point point) {
    _pointer = point;
    _isPressing = true;
    if (_habits.isOnPhone)
        return _game.touch(platform::TouchPhase::Began, point);
    _game.moveMouse(point);
    _game.mouseDown();
}

// Moves in a straight line, in equal parts: from 0 to 80 in 8 frames it stops at 10, 20 and so on
// to 80. The start is kept apart because _pointer changes on the way.
void Player::moveTo(Point point, int frames) {
    const Point from = _pointer;
    for (int frame = 1; frame <= frames; ++frame) {
        _pointer = from + (point - from) * (float(frame) / float(frames));
        if (!_habits.isOnPhone)
            _game.moveMouse(_pointer);
        else if (_isPressing)
            _game.touch(platform::TouchPhase::Moved, _pointer);
    }
}

void Player::release() {
    // Taken before the release so that a new item can be told from those already held; its picture
    // then covers the middle of the screen, and clearTheWayTo() reckons from this moment.
    const std::vector<std::string> before = items();
    _isPressing = false;
    _habits.isOnPhone ? _game.touch(platform::TouchPhase::Ended, _pointer) : _game.mouseUp();
    if (std::ranges::any_of(items(), [&](const std::string& item) { return std::ranges::count(before, item) == 0; }))
        _lastPickup = _game.clock().now();
}

void Player::clickAt(Point point) {
    pressAt(point);
    release();
}

std::vector<Prop*> Player::matches(const Target& target) {
    std::vector<Prop*> found = _game.stage().getProps(target.id);
    std::erase_if(found, [&](const Prop* candidate) {
        return !std::ranges::all_of(target.keys, [&](const auto& key) {
            // A key may match either a value of the prop itself or one of its parameters.
            return (*candidate)[key.first] == key.second || candidate->getParams()[key.first] == key.second;
        });
    });
    if (target.ordinal == 0)
        return found;
    // Counts after the filter, hidden props included. Of three matches, 2 gives the second and 4
    // gives none, which reach() treats as a prop that has yet to appear.
    return target.ordinal <= std::ssize(found) ? std::vector{found[target.ordinal - 1]} : std::vector<Prop*>();
}

// Prefers a visible match and falls back on the first hidden one, so that sees() can answer false.
// Gives up only when nothing matches.
Prop& Player::prop(const Target& target) {
    const std::vector<Prop*> found = matches(target);
    if (found.empty())
        giveUp(fmt::format("there is no prop '{}'", describe(target)));
    const auto shown = std::ranges::find_if(found, &Prop::isVisible);
    return shown != found.end() ? **shown : *found.front();
}

Point Player::centre() {
    return _game->display.contentCentre();
}

bool Player::sees(const Target& target) {
    return prop(target).isVisible();
}

bool Player::holds(std::string_view item) {
    return _game.mivra().inventory->isItemCurrentlyHeld(item);
}

std::vector<std::string> Player::items() {
    return _game.mivra().inventory->getItemsForDisplay();
}

std::string Player::caption() {
    return _game.mivra().messages->getCurrentText();
}

Value Player::flag(std::string_view scope, std::string_view name) {
    return _game.mivra().flags->get(fmt::format("game-stages-{}-{}", scope, name));
}

bool Player::isReady() {
    const mivra::Core& core = _game.mivra();
    return core.theatre->getCurrentStage() && !core.theatre->isChangingStage() && !core.input->isDisabled();
}

void Player::awaitReady() {
    // A flashback takes the input away a moment after its stage is in place.
    do {
        // Ready once is not enough: the game must still be ready three steps later, or the wait
        // begins again.
        waitUntil([this] { return isReady(); }, "the game to take input");
        _game.step(3);
    } while (!isReady());
}

void Player::finishStep(std::string_view description) {
    _game.wait(_goDepth > 0 ? briskPause : settlingTime);
    // With the menu open the stage may take no input, so waiting for it could run out. New
    // warnings are left to a later step or the destructor.
    if (_game.mivra().frontend->isOpen())
        return;
    awaitReady();
    reportWarnings();
    if (_goDepth > 0)
        return;

    takeScreenshot(description);
    if (_habits.restarts) {
        // The items must come back the same and in the same order. The play() below does not lead
        // to another restart, since clickText() has no finishStep() and inOneGo() skips it while
        // the menu is open.
        const std::vector<std::string> held = items();
        _game.restart();
        play();
        awaitReady();
        EXPECT_EQ(items(), held) << "after a restart that followed '" << description << "' in " << stageName();
    }
}

void Player::takeScreenshot(std::string_view description) {
    const char* folder = std::getenv("VELMARINE_SHOTS");
    if (!folder)
        return;
    std::filesystem::create_directories(folder);
    // The number goes up before it is used, so the first file reads like "001 workshop - click
    // door.jpg" and the files sort in the order of the steps.
    _game.saveScreenshot(fmt::format("{}/{:03} {} - {}.jpg", folder, ++_screenshots, stageName(), description));
}

void Player::reportWarnings() {
    // The count carries over between calls, so each warning fails the test once: with 5 logged and
    // 3 reported, only the last two are added. A failure added here does not throw, so the
    // destructor can call this too.
    for (; _warningsReported < _game.warnings().size(); ++_warningsReported)
        ADD_FAILURE() << _game.warnings()[_warningsReported];
}

void Player::giveUp(const std::string& reason) {
    // Taken before the throw, while the game still shows where the player got stuck.
    takeScreenshot("stuck");
    throw std::runtime_error(fmt::format("The player is stuck in '{}': {}.", stageName(), reason));
}

} // namespace test
