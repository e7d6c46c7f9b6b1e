#pragma once

#include "game/scripts/StageFlag.hpp"
#include "mivra/props/Animation.hpp"
#include "mivra/props/Label.hpp"
#include "mivra/props/States.hpp"
#include "mivra/stage/ScriptRegistry.hpp"
#include "mivra/stage/Stage.hpp"

namespace game {

using mivra::Bounds;
using mivra::Context;
using mivra::Handle;
using mivra::Owned;
using mivra::Point;
using mivra::Prop;
using mivra::ScriptRegistry;
using mivra::Size;
using mivra::Value;
using mivra::props::Animation;
using mivra::props::Label;
using mivra::props::States;

/// A prop drawn at this alpha is not seen, yet can be pressed.
inline constexpr float unlit = 0.01f;
/// The pause, in milliseconds, between solving a puzzle and seeing what that opened.
inline constexpr double revealDelay = 500;
/// What is usually heard then.
inline constexpr std::string_view hatchCue = "generic-keyHatchOpen";
inline constexpr std::string_view noCue;

/// The base of every script of the game. A script's `build` shows the stage as the flags have it, and says what
/// each press, drag and item does:
///
///     showIf(isSet(boxUnlocked), {"lid", "key"});
///     onClick("box", [this] { isSet(boxUnlocked) ? goTo(stages::inside) : rattle(); });
///
/// A prop that has a rule holds the focus while it is pressed. An ID means every prop that has it.
class Script : public mivra::StageScript {
public:
    using IDs = std::initializer_list<std::string_view>;
    using Action = std::function<void()>;

    /// Callable with or without the prop that it concerns.
    struct PropAction : std::function<void(Prop&)> {
        PropAction() = default;
        template <std::invocable<Prop&> F>
        PropAction(F f) : function(std::move(f)) {}
        template <std::invocable F>
        PropAction(F f) : function([f = std::move(f)](Prop&) { f(); }) {}
    };

    struct Drag {
        Prop& prop;
        Point pointer;
        Point pressedAt;
        /// Where the prop stood when it was pressed.
        Point origin;

        Point travel() const { return pointer - pressedAt; }
        /// Where the prop would be if it followed the pointer.
        Point position() const { return origin + travel(); }
    };

    struct DragRule {
        /// No drag begins while this answers false.
        std::function<bool(Prop&)> when = {};
        std::function<void(const Drag&)> begin = {};
        std::function<void(const Drag&)> move = {};
        std::function<void(const Drag&)> end = {};
    };

    /// A place where an item is left for good.
    struct Socket {
        std::string_view item;
        FlagKey placed;
        /// The props that show it in its place.
        IDs pictures;
        std::string_view cue = "generic-metalPlace";
        /// The prop that takes it; with none, it is taken anywhere on the stage.
        std::string_view target = {};
        Action onPlaced = {};
    };

    using StageScript::StageScript;

    Value get(const FlagKey& flag) const;
    bool isSet(const FlagKey& flag) const { return bool(get(flag)); }
    void set(const FlagKey& flag, const Value& value = true);

    void onBuild() override;
    void onPropPress(Prop& prop, Point) override;
    void onPropRelease(Prop& prop, Point) override;
    void onPropTouch(Prop& prop, const mivra::PointerEvent& event) override;
    /// An item that the stage's own script does not take, and says nothing about, gets the general refusal: with the
    /// sound off, the refusal's cue alone would be nothing at all.
    bool onItemUse(std::string_view itemID, const mivra::ItemTarget& target, const mivra::PointerEvent& event) final;

    bool wasPickedUp(std::string_view item) const;
    /// For the things of a location that several of its views see: each ID with whether the thing shows. A view has
    /// the props of those in its sight and lacks the others, so an ID that the stage lacks is passed over.
    void showInView(std::initializer_list<std::pair<std::string_view, bool>> sights) const;

protected:
    virtual void build() {}
    /// Whether the item is taken; by default, by the first rule that takes it.
    virtual bool takeItem(std::string_view itemID, const mivra::ItemTarget& target, const mivra::PointerEvent& event);
    /// What is said of an item that nothing took, when nothing else was said.
    virtual std::string_view refusal(const mivra::ItemTarget& target) const;

    void onPress(std::string_view id, PropAction action);
    void onClick(std::string_view id, PropAction action);
    /// A click on a prop that is lit for as long as it is held.
    void onButtonClick(std::string_view id, PropAction action);
    void onDrag(std::string_view id, DragRule rule);
    /// A drag that turns the prop about its own position; at the release its rotation is from 0 up to 360.
    void onTurn(std::string_view id, PropAction released, std::function<bool(Prop&)> when = {});
    /// An item that is accepted on one kind of prop, or anywhere on the stage. The action uses it up, if it is to be.
    void onUse(std::string_view item, std::string_view id, PropAction action);
    void onUse(std::string_view item, Action action);
    /// An item that is accepted anywhere on the stage, but only while `when` answers true.
    void onUseIf(std::string_view item, std::function<bool()> when, Action action);
    /// For rules over many items; true accepts. Rules are tried in the order in which they were given.
    void onAnyUse(std::function<bool(std::string_view item, const mivra::ItemTarget& target)> rule);

    /// Once `isDone` answers true, a press on these props, which their puzzle no longer heeds, says so instead of
    /// nothing. Give it before the props' other rules, so that it sees the puzzle as it was before the press.
    void remarkWhenDone(std::function<bool()> isDone, IDs ids);
    /// For a prop that only a drag moves: a press that does not move it says so.
    static bool isPoke(const Drag& drag);

    /// Shows the socket as its flag has it, and accepts its item.
    void addSocket(const Socket& socket);

    /// These throw when the stage has no such prop.
    Prop& prop(std::string_view id) const;
    Prop& prop(std::string_view id, int index) const { return prop(id, "index", index); }
    Prop& prop(std::string_view id, std::string_view key, const Value& value) const;
    /// In the stage's order. Here and below, an ID that the stage lacks is a warning.
    mivra::Stage::Props props(std::string_view id) const;
    void show(IDs ids) const { showIf(true, ids); }
    void hide(IDs ids) const { showIf(false, ids); }
    void showIf(bool condition, IDs ids) const;
    /// Unlike `showIf`, never shows a prop, such as one whose item has been taken.
    void hideIf(bool condition, IDs ids) const;
    /// Shows the props of an ID whose key has the value, and hides the others.
    void showOnly(std::string_view id, std::string_view key, const Value& value) const;
    static void light(Prop& prop, bool isLit = true) { prop.visual().alpha = isLit ? 1 : unlit; }
    static bool isLit(const Prop& prop) { return prop.visual().alpha > unlit; }
    void lightAll(std::string_view id, bool isLit) const;
    Point centre() const;
    /// A point of the stage's data, which gives it from the centre.
    Point anchor(std::string_view name) const;
    Point fromCentre(const Value& offset) const;

    bool isHeld(std::string_view item) const;
    /// With its caption and sound, and perhaps a save: store the flags first.
    void pickUp(std::string_view item);
    void pickUpSilently(IDs items);
    /// Without the popup, the cue and the save of a pickup, but saying what was taken as a pickup does.
    void putBackInSatchel(std::string_view item);
    /// Several items, or one with a story, under a caption of their own.
    void handOut(IDs items, std::string_view caption);
    void useUp(std::string_view item);
    /// Leaves the items picked up and not held, whatever they were, so that no prop offers them again.
    void markUsed(IDs items);
    void markUsedIf(bool condition, IDs items) { markUsed(condition ? items : IDs()); }
    void forget(std::string_view item);

    void play(std::string_view cue, std::optional<float> volume = {});
    /// One of the cues "<cue>1" to "<cue><count>".
    void playOneOf(std::string_view cue, int count);
    void say(std::string_view text);
    /// For a caption that must outlast the change of stage that is about to begin.
    void sayOnArrival(std::string_view text);
    /// For what a thing repeats by itself: said only while no other caption shows, which it would cut short.
    void sayWhenQuiet(std::string_view text);
    /// Tries something that is locked.
    void rattle();
    std::string translate(std::string_view text) const;
    bool isOn(std::string_view setting) const;
    /// That font is wider and sits lower, so a label in a tight window has to be fitted to it.
    bool hasDyslexicFont() const { return isOn("accessibilityOpenDyslexicFontEnabled"); }
    void fitDyslexicFont(std::string_view labelID, float scale, Point shift = {}) const;
    int random(int min, int max) const;

    void goTo(std::string_view stageName);
    bool cameFrom(std::string_view stageName) const;
    /// Timers and tweens end with the stage.
    void after(double milliseconds, Action action);
    void tween(Prop& prop, platform::TweenParams params);
    /// Whether a tween that this script gave the prop is still under way. A new one replaces it.
    bool isMoving(const Prop& prop) const;
    /// Opens what a puzzle has unlocked, after the usual pause and with a sound.
    void reveal(IDs ids, std::string_view cue = hatchCue);
    /// The same for a puzzle whose open look is a stage of its own.
    void revealStage(std::string_view stageName, std::string_view cue = hatchCue);

    struct Flicker {
        /// Each of the four times that the light comes on, with how bright it is by then; the last is 1.
        std::function<void(float alpha)> on;
        Action off;
        Action done = {};
        /// Whether the lamp is heard; always, when empty.
        std::function<bool()> isAudible = {};
    };
    /// A tired lamp coming on.
    void flicker(const Flicker& flicker, int attempt = 1);

private:
    template <class Rule>
    using Rules = std::vector<std::pair<std::string, Rule>>;

    struct Dragging {
        Handle<Prop> prop;
        Point pressedAt;
        Point origin;
        DragRule rule;
    };

    void beginDrag(Prop& prop, Point pointer);

    Rules<PropAction> _presses;
    Rules<PropAction> _releases;
    Rules<DragRule> _drags;
    std::vector<std::function<bool(std::string_view, const mivra::ItemTarget&)>> _uses;
    std::optional<Dragging> _dragging;
    /// How many captions this script has shown.
    int _remarks = 0;
};

} // namespace game
