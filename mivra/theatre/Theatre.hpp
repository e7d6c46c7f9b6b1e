#pragma once

#include "mivra/core/Manager.hpp"
#include "mivra/flags/Slot.hpp"
#include "mivra/stage/WindowParams.hpp"
#include "mivra/theatre/TransitionParams.hpp"

namespace mivra {

class PolygonTool;
class Prop;
class PropPointer;
class Stage;
class StageScript;
class StageTransition;
class TextureSizeCache;

/// Owns the live stages: loads them, moves between them, lays windows over them and hands them the pointer.
///
/// A stage has a name ("stage1-house"), a path ("stage1/house") and an ID ("game-stages-stage1-house"). Whatever takes
/// a name takes a path too.
class Theatre final : public Manager {
public:
    explicit Theatre(const Context& context);
    ~Theatre() override;

    void postInit() override;
    void update(float dt) override;
    bool input(const PointerEvent& event) override;
    void button(const ButtonEvent& event) override;
    void onLoad(const std::string& slotName) override;
    void reset() override;

    /// Empty where the configuration names none.
    std::string getFirstStage() const { return _config["firstStage"].text(); }
    std::string firstStageBeforeFirstChapter() const { return _config["firstStageBeforeFirstChapter"].text(); }
    const Value& getGlobalScripts() const { return _config["globalScripts"]; }

    /// The path that the configuration gives a name, if any.
    std::optional<std::string> getStageDefinition(std::string_view name) const;
    bool stageIsDefined(std::string_view name) const { return getStageDefinition(name).has_value(); }
    std::string getStagePath(std::string_view name) const;
    std::string getStageName(std::string_view path) const;
    /// False also for a path that would leave the stage folders.
    bool stageFileExists(std::string_view path) const;
    /// The path of the stage that a slot was saved in, provided that there is such a stage.
    std::optional<std::string> getSavedStage(const Slot& slot = {}) const;
    bool hasStageBeenVisited(std::string_view name, const Slot& slot = {}) const;

    Stage* getCurrentStage() const { return _currentStage.get(); }
    /// Bottom first.
    std::vector<Stage*> getLiveStages() const;
    bool hasFirstStageBeenLoaded() const { return _isFirstStageLoaded; }
    /// Loads the stage that the slot was saved in, or else the start of the game.
    Stage* loadFirstStage();
    /// Builds a stage on top, which becomes current if none is; the caller sees to its `postBuild`. Null, and a
    /// warning, for a stage that does not exist.
    Stage* loadStage(std::string_view name, const std::function<void(Stage&)>& callback = {});
    void reloadCurrentStage();
    /// Leaves the theatre without a current stage, and ends a change that is under way.
    void destroyCurrentStage();
    /// For the end of the run.
    void destroyAllStages();

    /// Moves to a stage, by the settings' transition unless one is given, and gives its path. Nothing happens while
    /// another change runs, or for a stage that does not exist.
    std::optional<std::string> changeStage(std::string_view name);
    std::optional<std::string> changeStage(std::string_view name, const TransitionParams& params);
    bool isChangingStage() const { return _isChangingStage; }
    /// The stage that the last change left; empty before the first.
    const std::string& getLastVisitedStageID() const { return _lastVisitedStageID; }
    /// Cuts a transition short.
    void destroyCaptures();

    /// Where going back leads; empty for nowhere. Every change of stage clears it.
    void setPreviousStageName(std::string_view name) { _previousStageName = name; }
    const std::string& getPreviousStageName() const { return _previousStageName; }
    std::optional<std::string> goToPreviousStage(const std::optional<TransitionParams>& params = {});

    Stage& openWindow(std::string_view name, const WindowParams& params = {});
    bool closeWindow(Stage& window);
    bool closeWindow(std::string_view path);
    Stage* getWindow(std::string_view path) const;
    /// The modal window.
    Stage* getPrimaryWindow() const { return _primaryWindow.get(); }
    /// Says whether there was one. The stage beneath it is reloaded.
    bool closePrimaryWindow();

    /// Both offer the item to the live stages from the top down, and say whether one accepted.
    bool useItemAtPosition(std::string_view itemID, const PointerEvent& event);
    bool pickupItem(std::string_view itemID);

    /// The prop under the pointer, unless a script has put another in its place.
    Prop* getPrimaryProp() const;
    /// Moves the highlight to that point first.
    Prop* getPrimaryProp(Point pointer);
    void setOverriddenPrimaryProp(Prop* prop);
    void clearPrimaryProp();

    void addSharedScript(std::shared_ptr<StageScript> script, std::string_view module);
    std::shared_ptr<StageScript> getSharedScript(std::string_view module) const;

    /// The size that a picture had when it was first measured.
    std::optional<Size> getTextureHash(std::string_view key) const;
    void saveOutTextureHash(std::string_view key, Size size);
    void clearTextureCache();

    const std::vector<std::string>& getStagesCursorDisabledIn() const { return _cursorDisabledStages; }
    bool cursorShouldBeDisabedInStage(std::string_view stageID) const;
    bool cursorShouldBeDisabledInCurrentStage() const;

private:
    std::string chooseOpeningStage();
    Stage& buildStage(const std::string& path);
    bool isBuiltIn(std::string_view path) const;
    Owned<platform::DisplayObject> leaveCurrentStage(bool takesPicture);
    void finishChange(const Handle<Stage>& stage);
    void abandonChange();
    void sinkStages();
    void followContentSize();

    Value _config;
    std::vector<std::string> _cursorDisabledStages;
    std::vector<Handle<Stage>> _stages;
    Handle<Stage> _currentStage;
    Handle<Stage> _primaryWindow;
    Handle<Prop> _overriddenPrimaryProp;
    Value _visitedStages;
    std::map<std::string, std::shared_ptr<StageScript>, std::less<>> _sharedScripts;
    std::string _lastVisitedStageID;
    std::string _previousStageName;
    bool _isFirstStageLoaded = false;
    bool _isChangingStage = false;
    Size _contentSize;
    std::unique_ptr<StageTransition> _transition;
    std::unique_ptr<PropPointer> _pointer;
    std::unique_ptr<PolygonTool> _polygonTool;
    std::unique_ptr<TextureSizeCache> _textureSizes;
};

} // namespace mivra
