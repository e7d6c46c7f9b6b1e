/*
 * Gives stage scripts their rules for presses, drags and item use, and short ways to reach props,
 * inventory, messages and stage changes. `onBuild` empties the rule lists and calls `build`, where
 * a script adds its rules through `onPress`, `onClick`, `onDrag` and `onAnyUse`; the event methods
 * then look up those for the prop or item concerned, in the order they were added. Rules are
 * copied before they run, because an action may rebuild the stage. Speech raises a count,
 * `_remarks`, by which `onItemUse` learns whether a rule has already answered the player.
 */
#include "game/scripts/Script.hpp"

#include "mivra/audio/Audio.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/maths/Maths.hpp"
#include "mivra/libs/random/Random.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/libs/timer/Timer.hpp"
#include "mivra/managers/Language.hpp"
#include "mivra/messages/Messages.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/base/Log.hpp"
#include "platform/display/Display.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace game {
namespace {

using mivra::ButtonState;

/// A copy, because a rule may rebuild the stage and with it the list.
template <class Rule>
std::vector<Rule> rulesFor(const std::vector<std::pair<std::string, Rule>>& rules, const Prop& prop) {
    std::vector<Rule> found;
    for (const auto& [id, rule] : rules)
        if (id == prop.getID())
            found.push_back(rule);
    return found;
}

// Keyed by UUID because several props can share one ID, and each needs a transition name of its
// own.
std::string tweenName(const Prop& prop) {
    return "prop-" + prop.getUUID();
}

} // namespace

Value Script::get(const FlagKey& flag) const {
    return stage->getFlag(flag.name, flag.scope);
}

void Script::set(const FlagKey& flag, const Value& value) {
    stage->setFlag(flag.name, value, flag.scope);
}

// `build` adds its rules afresh, so lists left from an earlier build would make the same action
// run twice. A drag in progress is dropped too, since its rule belongs to the earlier build.
void Script::onBuild() {
    _presses.clear();
    _releases.clear();
    _drags.clear();
    _uses.clear();
    _dragging.reset();
    build();
}

void Script::onPropPress(Prop& prop, Point) {
    const auto actions = rulesFor(_presses, prop);
    // A prop with a rule for either half of a click takes the focus here and gives it up in
    // `onPropRelease`, so both methods consult both lists. The focus is settled before the
    // actions, which may change the stage.
    if (!actions.empty() || !rulesFor(_releases, prop).empty())
        stage->setFocus(&prop);
    for (const PropAction& action : actions)
        action(prop);
}

void Script::onPropRelease(Prop& prop, Point) {
    const auto actions = rulesFor(_releases, prop);
    if (!actions.empty() || !rulesFor(_presses, prop).empty())
        stage->setFocus(nullptr);
    for (const PropAction& action : actions)
        action(prop);
}

void Script::onPropTouch(Prop& prop, const mivra::PointerEvent& event) {
    if (event.phase == ButtonState::JustPressed)
        return beginDrag(prop, event.position);
    if (!_dragging || _dragging->prop.get() != &prop)
        return;

    const Drag drag{prop, event.position, _dragging->pressedAt, _dragging->origin};
    // The rule is copied, and at the end of a drag `_dragging` is cleared, before the step runs,
    // so an `end` that rebuilds the stage neither destroys the function being run nor finds the
    // drag still open.
    const DragRule rule = _dragging->rule;
    const bool isHeld = event.phase == ButtonState::Pressed;
    if (!isHeld) {
        _dragging.reset();
        stage->setFocus(nullptr);
    }
    if (const auto& step = isHeld ? rule.move : rule.end)
        step(drag);
}

// Starts at most one drag: the first rule whose `when` is absent or true wins, and later ones for
// the same prop are not tried. The prop's position at this moment is kept as the drag's origin.
void Script::beginDrag(Prop& prop, Point pointer) {
    _dragging.reset();
    // With an item selected, a press is that item's use, which its release offers; what it lands on is not dragged.
    const std::optional<std::string> selected = mivra.inventory->getCurrentlySelectedItemID();
    const mivra::ItemDefinition* item = selected ? mivra.inventory->getItem(*selected) : nullptr;
    if (item && !item->cantBeUsedOnProps && !item->isMagnifier)
        return;
    for (const DragRule& rule : rulesFor(_drags, prop)) {
        if (rule.when && !rule.when(prop))
            continue;
        _dragging = Dragging{prop, pointer, prop.getPosition(), rule};
        stage->setFocus(&prop);
        if (rule.begin)
            rule.begin({prop, pointer, pointer, prop.getPosition()});
        return;
    }
}

bool Script::onItemUse(std::string_view itemID, const mivra::ItemTarget& target, const mivra::PointerEvent& event) {
    // The ID may belong to an icon that the rule is about to remove.
    const std::string item(itemID);
    // `say` and `sayOnArrival` raise the count, so a rule that declines the item but speaks leaves
    // it changed, and the refusal below is not laid over its words.
    const int remarks = _remarks;
    if (takeItem(item, target, event))
        return true;
    // The lens presses what lies under it, and that press answers for itself.
    const mivra::ItemDefinition* definition = mivra.inventory->getItem(item);
    const bool isLens = definition && definition->isMagnifier;
    // Only the script named "stage" refuses, so other scripts on the same stage don't add refusals
    // of their own. A rule may also have destroyed the stage, and then nothing is said.
    if (_remarks == remarks && !isLens && getScriptName() == "stage" && !stage->isDestroyed())
        say(refusal(target));
    return false;
}

// The first rule to answer true takes the item and ends the search, so the order of registration
// decides between overlapping rules. The list is copied for the same reason as in `rulesFor`.
bool Script::takeItem(std::string_view itemID, const mivra::ItemTarget& target, const mivra::PointerEvent&) {
    return std::ranges::any_of(std::vector(_uses), [&](const auto& rule) { return rule(itemID, target); });
}

std::string_view Script::refusal(const mivra::ItemTarget& target) const {
    return target.prop ? "|I can't see that doing any good there.|" : "|There's nothing there to use it on.|";
}

void Script::onPress(std::string_view id, PropAction action) {
    _presses.emplace_back(id, std::move(action));
}

void Script::onClick(std::string_view id, PropAction action) {
    _releases.emplace_back(id, std::move(action));
}

// Rules for one prop run in the order added, so the button is unlit again before `action` runs and
// possibly leaves the stage.
void Script::onButtonClick(std::string_view id, PropAction action) {
    onPress(id, [](Prop& button) { light(button); });
    onClick(id, [](Prop& button) { light(button, false); });
    onClick(id, std::move(action));
}

void Script::onDrag(std::string_view id, DragRule rule) {
    _drags.emplace_back(id, std::move(rule));
}

// Turns a prop about its origin by the change in the pointer's bearing. Pressing at bearing 100
// with the prop at 30 stores a grip of 70; dragging to 130 gives (130 - 70 + 720) mod 360 = 60,
// which is 30 further on. The 720 lifts a negative difference above zero, as `fmod` keeps the sign
// of its input.
void Script::onTurn(std::string_view id, PropAction released, std::function<bool(Prop&)> when) {
    const auto bearing = [](const Drag& drag) {
        return brondel::Maths::angleBetweenVectors(drag.origin, drag.pointer);
    };
    // Shared, because the rule's functions are copied whenever a press looks them up, and `begin`
    // and `move` must still see the same value.
    const auto grip = std::make_shared<float>();
    onDrag(id,
           {.when = std::move(when),
            .begin = [=](const Drag& drag) { *grip = bearing(drag) - drag.prop.getRotation(); },
            .move =
                [=](const Drag& drag) { drag.prop.visual().rotation = std::fmod(bearing(drag) - *grip + 720, 360.0f); },
            .end = [released = std::move(released)](const Drag& drag) { released(drag.prop); }});
}

void Script::onUse(std::string_view item, std::string_view id, PropAction action) {
    onAnyUse([item = std::string(item), id = std::string(id),
              action = std::move(action)](std::string_view offered, const mivra::ItemTarget& target) {
        const bool applies = offered == item && target.prop && target.getID() == id;
        if (applies)
            action(*target.prop);
        return applies;
    });
}

void Script::onUse(std::string_view item, Action action) {
    onUseIf(
        item, [] { return true; }, std::move(action));
}

void Script::onUseIf(std::string_view item, std::function<bool()> when, Action action) {
    onAnyUse([item = std::string(item), when = std::move(when), action = std::move(action)](std::string_view offered,
                                                                                            const mivra::ItemTarget&) {
        const bool applies = offered == item && when();
        if (applies)
            action();
        return applies;
    });
}

void Script::onAnyUse(std::function<bool(std::string_view, const mivra::ItemTarget&)> rule) {
    _uses.push_back(std::move(rule));
}

void Script::remarkWhenDone(std::function<bool()> isDone, IDs ids) {
    // As it was when pressed: the press that solves the puzzle is answered by the puzzle.
    const auto wasDone = std::make_shared<bool>(false);
    for (const std::string_view id : ids) {
        onPress(id, [isDone, wasDone] { *wasDone = isDone(); });
        onClick(id, [this, wasDone] {
            if (std::exchange(*wasDone, false))
                say("|That has done its job. I'll leave it as it is.|");
        });
    }
}

// Goes by the length of the travel: (2, 2) is about 2.8 and a poke, while (3, 0) is exactly 3 and
// is not.
bool Script::isPoke(const Drag& drag) {
    constexpr float stillness = 3;
    return std::hypot(drag.travel().x, drag.travel().y) < stillness;
}

// Showing the pictures by the flag restores a filled socket on each build. The strings are copied
// for the rule, which may outlive the `Socket` passed in.
void Script::addSocket(const Socket& socket) {
    showIf(isSet(socket.placed), socket.pictures);
    const auto place = [this, item = std::string(socket.item), placed = socket.placed, cue = std::string(socket.cue),
                        pictures = std::vector<std::string>(socket.pictures.begin(), socket.pictures.end()),
                        onPlaced = socket.onPlaced] {
        set(placed);
        useUp(item);
        for (const std::string& id : pictures)
            show({id});
        play(cue);
        if (onPlaced)
            onPlaced();
    };
    // A socket that is filled already takes nothing more, and the refusal says so.
    onAnyUse([this, item = std::string(socket.item), target = std::string(socket.target), placed = socket.placed,
              place](std::string_view offered, const mivra::ItemTarget& on) {
        const bool applies = offered == item && !isSet(placed) && (target.empty() || (on.prop && on.getID() == target));
        if (applies)
            place();
        return applies;
    });
}

// For a prop that must exist: a missing one throws, whereas `props` logs a warning and returns an
// empty list.
Prop& Script::prop(std::string_view id) const {
    if (Prop* found = stage->getProp(id))
        return *found;
    throw std::runtime_error(fmt::format("The stage '{}' has no prop '{}'.", stage->getName(), id));
}

Prop& Script::prop(std::string_view id, std::string_view key, const Value& value) const {
    for (Prop* candidate : stage->getPropsWithID(id))
        if ((*candidate)[key] == value)
            return *candidate;
    throw std::runtime_error(
        fmt::format("The stage '{}' has no prop '{}' whose {} is {}.", stage->getName(), id, key, value.toJson()));
}

mivra::Stage::Props Script::props(std::string_view id) const {
    mivra::Stage::Props found = stage->getPropsWithID(id);
    if (found.empty() && !stage->isDestroyed())
        engine.log.warning("The stage '{}' has no prop '{}'.", stage->getName(), id);
    return found;
}

void Script::showIf(bool condition, IDs ids) const {
    for (const std::string_view id : ids)
        for (Prop* each : props(id))
            each->setVisible(condition);
}

void Script::hideIf(bool condition, IDs ids) const {
    if (condition)
        hide(ids);
}

void Script::showOnly(std::string_view id, std::string_view key, const Value& value) const {
    for (Prop* each : props(id))
        each->setVisible((*each)[key] == value);
}

void Script::showInView(std::initializer_list<std::pair<std::string_view, bool>> sights) const {
    for (const auto& [id, isSeen] : sights)
        for (Prop* each : stage->getPropsWithID(id))
            each->setVisible(isSeen);
}

void Script::lightAll(std::string_view id, bool isLit) const {
    for (Prop* each : props(id))
        light(*each, isLit);
}

Point Script::centre() const {
    return engine.display.contentCentre();
}

Point Script::anchor(std::string_view name) const {
    if (!stage->getData(name))
        engine.log.warning("The stage '{}' has no anchor '{}'.", stage->getName(), name);
    return fromCentre(stage->getData(name));
}

Point Script::fromCentre(const Value& offset) const {
    return centre() + Point{offset["x"].real(), offset["y"].real()};
}

bool Script::wasPickedUp(std::string_view item) const {
    return mivra.inventory->hasItemBeenPickedUp(item);
}

bool Script::isHeld(std::string_view item) const {
    return mivra.inventory->isItemCurrentlyHeld(item);
}

void Script::pickUp(std::string_view item) {
    mivra.inventory->pickupItem(item);
}

void Script::pickUpSilently(IDs items) {
    for (const std::string_view item : items)
        mivra.inventory->pickupItem(item, true);
}

// The pickup is silent and its caption goes through `say`, which counts it as a remark and so
// holds back the refusal in `onItemUse`.
void Script::putBackInSatchel(std::string_view item) {
    pickUpSilently({item});
    if (const mivra::ItemDefinition* definition = mivra.inventory->getItem(item))
        say(mivra.inventory->pickupCaption(*definition));
}

void Script::handOut(IDs items, std::string_view caption) {
    pickUpSilently(items);
    play("inventory-pickupItem");
    say(caption);
}

void Script::useUp(std::string_view item) {
    mivra.inventory->dropItem(item);
}

// Brings each item to the state of found and no longer held. One never found is picked up and then
// dropped, one in hand is dropped, and one already spent is left alone, so a rebuild can call this
// again.
void Script::markUsed(IDs items) {
    for (const std::string_view item : items) {
        if (!wasPickedUp(item))
            pickUpSilently({item});
        if (isHeld(item))
            useUp(item);
    }
}

void Script::forget(std::string_view item) {
    mivra.inventory->dropItem(item, true);
}

void Script::play(std::string_view cue, std::optional<float> volume) {
    if (cue != noCue)
        mivra.audio->play(cue, {.volume = volume});
}

void Script::playOneOf(std::string_view cue, int count) {
    play(fmt::format("{}{}", cue, random(1, count)));
}

void Script::say(std::string_view text) {
    ++_remarks;
    mivra.messages->show(text);
}

void Script::sayOnArrival(std::string_view text) {
    ++_remarks;
    // This timer is not started through the stage, and its action refers to neither script nor
    // stage, so the line can still be spoken after a stage change has done away with both.
    Brondel.Timer.performWithDelay(
        1, [&messages = *mivra.messages, text = std::string(text)] { messages.show(text); }, 1, "sayOnArrival");
}

void Script::sayWhenQuiet(std::string_view text) {
    const mivra::Messages& messages = *mivra.messages;
    // The text on show is compared in its translated form, so the new text is translated first;
    // repeating the same line is allowed.
    if (!messages.currentlyHasMessage() || messages.getCurrentText() == translate(text))
        say(text);
}

void Script::rattle() {
    play("generic-doorLocked");
    say("|It's locked.|");
}

std::string Script::translate(std::string_view text) const {
    return mivra.language->translate(text);
}

bool Script::isOn(std::string_view setting) const {
    return bool(Brondel.Settings.get(setting));
}

void Script::fitDyslexicFont(std::string_view labelID, float scale, Point shift) const {
    if (!hasDyslexicFont())
        return;
    for (Prop* each : props(labelID)) {
        auto& label = each->as<Label>();
        // Scales the current size, so a second call on the same label would scale it again.
        label.setSize(label.getSize() * scale);
        label.setPosition(label.getPosition() + shift);
    }
}

int Script::random(int min, int max) const {
    return Brondel.Random.inRange(min, max);
}

void Script::goTo(std::string_view stageName) {
    mivra.theatre->changeStage(stageName);
}

bool Script::cameFrom(std::string_view stageName) const {
    return mivra.theatre->getLastVisitedStageID() == fmt::format("game-stages-{}", stageName);
}

void Script::after(double milliseconds, Action action) {
    stage->performWithDelay(milliseconds, std::move(action));
}

void Script::tween(Prop& prop, platform::TweenParams params) {
    // The caller's callback is moved into the wrapper before the wrapper replaces it. The
    // transition is cancelled first, so that `isMoving` no longer reports it when the callback
    // runs.
    params.onComplete = [owner = stage, name = tweenName(prop), done = std::move(params.onComplete)] {
        owner->cancelTransition(name);
        if (done)
            done();
    };
    stage->newTransition(prop.visual(), std::move(params), mivra::TweenKind::To, tweenName(prop));
}

bool Script::isMoving(const Prop& prop) const {
    return stage->getTransition(tweenName(prop));
}

void Script::reveal(IDs ids, std::string_view cue) {
    after(revealDelay, [this, opened = std::vector<std::string>(ids.begin(), ids.end()), cue = std::string(cue)] {
        play(cue);
        for (const std::string& id : opened)
            show({id});
    });
}

void Script::revealStage(std::string_view stageName, std::string_view cue) {
    after(revealDelay, [this, target = std::string(stageName), cue = std::string(cue)] {
        play(cue);
        goTo(target);
    });
}

// Calls itself through two timers per attempt, one with the lamp lit and one with it off. Attempts
// 1 to 3 light it to `unlit` plus 0.2, 0.4 and 0.6, and attempt 4 leaves it at 1 and calls `done`.
// Each pause is drawn separately from 50 to 200 ms, which keeps the rhythm uneven.
void Script::flicker(const Flicker& lamp, int attempt) {
    constexpr int attempts = 4;
    constexpr float gainPerAttempt = 0.2f;
    const auto pause = [this] { return random(50, 200); };

    if (!lamp.isAudible || lamp.isAudible())
        playOneOf("alley-lightFlicker", 5);
    if (attempt == attempts) {
        lamp.on(1);
        if (lamp.done)
            lamp.done();
        return;
    }
    lamp.on(unlit + gainPerAttempt * float(attempt));
    after(pause(), [=, this] {
        lamp.off();
        after(pause(), [=, this] { flicker(lamp, attempt + 1); });
    });
}

} // namespace game
