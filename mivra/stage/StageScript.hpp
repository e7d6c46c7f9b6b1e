#pragma once

#include "mivra/core/Event.hpp"
#include "mivra/stage/ItemTarget.hpp"

namespace mivra {

class Prop;
class Stage;

/// The rules of a stage. Override the hooks that you need, inherit the constructor, and add the class to the
/// `ScriptRegistry`.
///
/// A script is made afresh for every visit, and its memory outlasts any hook that ends its stage. A shared script is
/// made once for the whole run and pointed at each stage that lists it. `stage` and `params` are set before `onBuild`.
class StageScript : protected Context {
public:
    explicit StageScript(const Context& context) : Context(context) {}
    StageScript(const StageScript&) = delete;
    virtual ~StageScript() = default;

    Handle<Stage> stage;
    /// The stage that this one was opened over as a window; set from `onStageLoad` on.
    Handle<Stage> parentStage;
    /// The script's entry in the stage's definition.
    Value params;

    std::string getScriptName() const { return params["name"].text(); }

    /// The props exist; the stage is not shown yet.
    virtual void onBuild() {}
    virtual void onStageLoad() {}
    /// On a new stage, just before the transition takes its picture.
    virtual void onStagePreChange(std::string_view /*stageID*/) {}
    /// With the stage's ID when it is in place, and with none when a change away from it begins.
    virtual void onStageChange(std::string_view /*stageID*/) {}
    /// The stage is in place.
    virtual void onPostBuild() {}
    /// The save slot is being reset.
    virtual void onReset() {}
    /// During a change, this comes after the next stage's `onBuild`.
    virtual void onDestroy() {}

    /// Every frame; `dt` is counted in frames.
    virtual void onUpdate(float /*dt*/) {}
    virtual void onRefresh() {}
    /// Every frame, on the current stage only, after all stages were updated.
    virtual void toFront() {}
    virtual void onModeFilterRefreshed() {}

    virtual void onPropPress(Prop&, Point) {}
    virtual void onPropRelease(Prop&, Point) {}
    /// Both come for every phase of the pointer on the focused or hit prop.
    virtual void onStageTouch(const PointerEvent&) {}
    virtual void onPropTouch(Prop&, const PointerEvent&) {}
    virtual void onPropHighlight(Prop&, Point) {}
    /// Comes again and again for each prop that the pointer is not on.
    virtual void onPropUnhighlight(Prop&) {}
    /// Every button in every state, also while input is disabled.
    virtual void onButton(const ButtonEvent&) {}
    /// True keeps the player on the stage.
    virtual bool onGoToPreviousStage() { return false; }

    /// True accepts the item.
    virtual bool onItemUse(std::string_view /*itemID*/, const ItemTarget&, const PointerEvent&) { return false; }
    /// May come more than once for one pickup. True keeps it from props and from the stages beneath.
    virtual bool onItemPickup(std::string_view /*itemID*/) { return false; }
    virtual void onItemSelect(std::string_view /*itemID*/) {}
    virtual void onItemDeselect(std::string_view /*itemID*/) {}
    virtual void onPhotoTaken(std::string_view /*photoID*/) {}

    /// True shows the HUD's reset button.
    virtual bool canPuzzleBeReset() { return false; }
    virtual void resetPuzzle() {}
};

} // namespace mivra
