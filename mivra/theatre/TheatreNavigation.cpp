/*
 * Replaces the current stage, at a cut or with an animated transition, and opens and closes stages
 * shown as windows. A change leaves the old stage, loads the new one and ends in finishChange,
 * either at once or when the transition's tween is over. Until then _isChangingStage turns further
 * changes away. Windows join the _stages list, and closing one marks it for removal.
 */
#include "mivra/theatre/Theatre.hpp"

#include "mivra/audio/Audio.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/libs/terminal/Terminal.hpp"
#include "mivra/messages/Messages.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/stage/StageID.hpp"
#include "mivra/theatre/PropPointer.hpp"
#include "mivra/theatre/StageTransition.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/base/Log.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/system/Memory.hpp"

#include <ranges>

namespace mivra {

std::optional<std::string> Theatre::changeStage(std::string_view name) {
    // optionalReal keeps a missing time empty instead of making it 0, which the other overload
    // would treat as a cut.
    const Value& time = Brondel.Settings.get("stageTransitionTime");
    return changeStage(name,
                       {.time = time.optionalReal(), .effect = Brondel.Settings.get("stageTransitionEffect").text()});
}

std::optional<std::string> Theatre::changeStage(std::string_view name, const TransitionParams& params) {
    if (_isChangingStage)
        return {};
    // The name may be a view of _previousStageName, which leaveCurrentStage clears, so it is
    // turned into a string of its own first and not read after that.
    const std::string path = getStagePath(name);
    // Set before the scripts run, so that an onStageChange handler that asks for another stage is
    // refused instead of starting a change inside this one.
    _isChangingStage = true;
    if (Stage* stage = getCurrentStage())
        stage->callScripts(&StageScript::onStageChange, std::string_view());
    mivra.messages->stop();
    mivra.messages->hide();
    if (!stageFileExists(path)) {
        engine.log.warning("There is no stage named '{}'", getStageName(path));
        // The old stage has not been left yet and stays current. With the flag still up, each
        // later change would be refused.
        _isChangingStage = false;
        return {};
    }

    // A change of no length is a cut: played as a tween, it would hold a still of the old stage for a frame, under
    // whatever the new one has already put back on screen.
    const bool isCut = params.time && *params.time <= 0;
    const bool isAnimated =
        !isCut && Brondel.Settings.get("stageTransitionsEnabled") && !Brondel.Device.willGPUHaveIssuesWithCaptures();
    // The picture is null for a cut, with transitions off, or with no stage to leave. The new
    // stage is then not captured either, and the change finishes at once.
    StageTransition::Picture oldPicture = leaveCurrentStage(isAnimated);
    const Handle<Stage> stage = loadStage(path);
    if (stage)
        stage->callScripts(&StageScript::onStagePreChange, stage->getID());
    StageTransition::Picture newPicture = stage && oldPicture ? stage->capture() : nullptr;

    if (newPicture) {
        // The new stage stays hidden behind the two pictures while they play; finishChange shows
        // it again.
        stage->getVisual().isVisible = false;
        stage->refresh();
        TransitionParams chosen = params;
        if (chosen.effect.empty())
            chosen.effect = _config["defaultStageTransition"].text();
        _transition->play(std::move(oldPicture), std::move(newPicture), chosen, [this, stage] { finishChange(stage); });
    } else {
        oldPicture.reset();
        finishChange(stage);
    }
    sinkStages();
    // A path means that the change went ahead, not that it is over, as the transition may still be
    // playing.
    return path;
}

Owned<platform::DisplayObject> Theatre::leaveCurrentStage(bool takesPicture) {
    _previousStageName.clear();
    clearPrimaryProp();
    _transition->cancel();
    Stage* stage = std::exchange(_currentStage, {}).get();
    if (!stage)
        return {};
    _lastVisitedStageID = stage->getID();
    stage->markForRemoval();
    return takesPicture ? stage->capture() : nullptr;
}

void Theatre::finishChange(const Handle<Stage>& stage) {
    // Lowered before postBuild, so that a stage change requested from there is not refused.
    _isChangingStage = false;
    if (stage && !stage->markedForRemoval()) {
        if (stage->hasVisual())
            stage->getVisual().isVisible = true;
        stage->refresh();
        stage->postBuild();
    }
    clearPrimaryProp();
    // The new stage's pictures are on the card by now, and what they were decoded in is free.
    platform::giveBackFreePages();
}

// Unlike destroyCaptures, this drops the change without finishing it: the new stage gets no
// refresh and no postBuild.
void Theatre::abandonChange() {
    _transition->cancel();
    _isChangingStage = false;
}

void Theatre::destroyCaptures() {
    // A tween ends with its picture, so nothing else would finish the change.
    if (_transition->isPlaying()) {
        _transition->cancel();
        finishChange(_currentStage);
    }
}

// What is new starts on top of everything, and the panels would not be back above it until the next frame.
void Theatre::sinkStages() {
    _transition->toBack();
    const auto stages = getLiveStages();
    // Each toBack goes beneath the one before, so running from last to first keeps the order. With
    // stages A and B the result from the bottom up is A, B, transition.
    for (const Stage* stage : std::views::reverse(stages))
        if (stage->hasVisual())
            stage->getDisplayObject()->toBack();
}

std::optional<std::string> Theatre::goToPreviousStage(const std::optional<TransitionParams>& params) {
    // While the change runs the stage is not in place, and going back would only play the sound.
    if (_previousStageName.empty() || _isChangingStage)
        return {};
    const bool isHandled = _currentStage && _currentStage->callScripts(&StageScript::onGoToPreviousStage);
    _pointer->forgetPrimaryProp();
    // The name is tested again because the scripts may have changed the stage themselves, and
    // leaving a stage clears it.
    if (isHandled || _previousStageName.empty())
        return {};
    mivra.audio->play("hud-goBack");
    return params ? changeStage(_previousStageName, *params) : changeStage(_previousStageName);
}

Stage& Theatre::openWindow(std::string_view name, const WindowParams& params) {
    const std::string path = getStagePath(name);
    Stage& window = engine.lifetimes.make<Stage>(context(), std::string(gameStagesFolder) + path);
    window.setParentStage(getCurrentStage());
    engine.events.guard([&] {
        window.build(params);
        window.postBuild();
    });

    if (params.modal) {
        // Other windows are closed while _primaryWindow still names the old one, so that
        // closeWindow recognises it and resets the stages' filters. The blur has to come after
        // that.
        for (Stage* stage : getLiveStages())
            if (stage->loadedAsWindow())
                closeWindow(*stage);
        if (_currentStage && Brondel.Settings.get("stageOutOfFocusBlurEnabled"))
            _currentStage->blur();
        _primaryWindow = window;
        clearPrimaryProp();
    }
    _stages.emplace_back(window);
    Brondel.Terminal.print("Opening window -> " + path);
    return window;
}

bool Theatre::closeWindow(Stage& window) {
    if (&window == getPrimaryWindow())
        for (Stage* stage : getLiveStages())
            stage->setFilter(nullptr);
    window.markForRemoval();
    return true;
}

bool Theatre::closeWindow(std::string_view path) {
    // The path may come with or without the stages folder; getWindow puts the folder in front
    // itself, so it is cut off here.
    Stage* window = getWindow(path.substr(path.starts_with(gameStagesFolder) ? gameStagesFolder.size() : 0));
    return window && closeWindow(*window);
}

Stage* Theatre::getWindow(std::string_view path) const {
    const std::string folder = std::string(gameStagesFolder).append(path);
    for (Stage* stage : getLiveStages())
        if (stage->loadedAsWindow() && stage->getPath() == folder)
            return stage;
    return nullptr;
}

bool Theatre::closePrimaryWindow() {
    if (!_primaryWindow)
        return false;
    // Closed before the handle is emptied, since closeWindow resets the stages' filters only for
    // the window that is still primary.
    closeWindow(*_primaryWindow);
    _primaryWindow = {};
    reloadCurrentStage();
    return true;
}

} // namespace mivra
