#pragma once

#include "mivra/flags/Slot.hpp"
#include "mivra/stage/StageScript.hpp"
#include "mivra/stage/WindowParams.hpp"
#include "platform/files/Path.hpp"
#include "platform/time/Scheduler.hpp"

namespace platform {
class Group;
class Image;
struct Effect;
} // namespace platform

namespace mivra {

class Magnifier;
class PropScript;

enum class TweenKind { To, From };

/// A room, a close-up or a window, built from the "stage.cfg" of its folder. It owns its props, its scripts and the
/// timers and tweens that they start. Make one with `engine.lifetimes.make<Stage>(*this, folder)`.
///
/// A destroyed stage is inert: it has no props, calls no hooks and starts no timers, but still keeps flags.
class Stage final : public platform::Object, public Context {
public:
    using Callback = std::function<void()>;
    /// Lists of props are copies, good for the rest of the frame.
    using Props = std::vector<Prop*>;

    struct BuildTime {
        double ms = -1;
        double frames = -1;
    };

    Stage(const Context& context, std::string folder, std::string baseDir = "game");
    ~Stage() override;

    /// Makes the props and scripts, and calls `onBuild` and `onStageLoad`. It acts only once.
    void build(std::optional<WindowParams> windowParams = {});
    /// Tells scripts and props that the stage is in place.
    void postBuild();
    /// Builds the stage anew, with fresh props and scripts.
    void reload();
    void update(float dt);
    /// Redraws a stage that is a snapshot, and calls `onRefresh`.
    void refresh();
    void show();
    void hide();
    /// The theatre destroys a marked stage at its next update.
    void markForRemoval() { _isMarkedForRemoval = true; }
    bool markedForRemoval() const { return _isMarkedForRemoval; }

    /// The folder, such as "game/stages/stage1/house".
    const std::string& getPath() const { return _path; }
    /// "stage1-house"; empty, like the ID, for a stage without a readable definition.
    const std::string& getName() const { return _name; }
    /// "game-stages-stage1-house"
    const std::string& getID() const { return _id; }
    const std::string& getBaseDir() const { return _baseDir; }
    /// The stage's section of the points of interest.
    const std::string& getPOISection() const { return _poiSection; }
    const Value& getData() const { return _config["data"]; }
    const Value& getData(std::string_view key) const { return getData()[key]; }
    BuildTime getBuildTime() const { return _buildTime; }
    std::int64_t getFrames() const { return _frames; }

    bool hasVisual() const { return bool(_visual); }
    /// The group that holds the props; whatever is put into it goes with the stage. The stage must have been built.
    platform::Group& getVisual() const { return *_content; }
    /// That same group, or the snapshot that shows it; null for a stage without a visual.
    platform::DisplayObject* getDisplayObject() const { return _visual.get(); }
    /// The factors by which props multiply their own scale.
    Point getScale() const { return _scale; }
    std::optional<float> getZ() const;
    float getWidth() const;
    float getHeight() const;
    /// Whether the point lies on the prop "bounds", else "border", else "back".
    bool pointInBounds(Point point) const;

    void setParentStage(Stage* parent);
    Stage* getParentStage() const { return _parentStage.get(); }
    bool loadedAsWindow() const { return _isWindow; }
    const std::optional<WindowParams>& getWindowParams() const { return _windowParams; }

    /// Appends a new prop, without sorting. Throws for a definition whose visual is of no known type.
    Prop& createProp(Value definition);
    void insertProp(Prop& prop);
    /// Gives the prop back, unless it is destroyed or was not on the stage.
    Prop* removeProp(Prop& prop, bool destroy = false);
    /// The first with that ID, or null.
    Prop* getProp(std::string_view id) const;
    /// Here and below, no ID means every prop.
    Props getProps(std::string_view id = {}) const;
    Props getPropsWithID(std::string_view id) const;
    /// The props whose free property is set, and equals the value when one is given.
    Props getPropsWithProperty(std::string_view key, const Value& value = {}) const;
    /// The enabled props whose hotspot holds a point of the stage's own coordinates.
    Props getPropsAtPosition(Point point, std::string_view id = {}, bool includeScenery = false,
                             bool includeHidden = false) const;
    /// The highest of those; among equals, the first.
    Prop* getPropAtPosition(Point point, bool includeScenery = false, bool includeHidden = false) const;
    int countProps() const;
    std::optional<float> getHighestZ() const;
    void zSort();

    void showProp(std::string_view id);
    void hideProp(std::string_view id);
    void enableProp(std::string_view id);
    void disableProp(std::string_view id);
    void showProps(std::string_view id = {});
    void hideProps(std::string_view id = {});
    void enableProps(std::string_view id = {});
    void disableProps(std::string_view id = {});
    void sendPropsToFront(std::string_view id = {});
    void showPropsWithProperty(std::string_view key, const Value& value = {});
    void hidePropsWithProperty(std::string_view key, const Value& value = {});
    void enablePropsWithProperty(std::string_view key, const Value& value = {});
    void disablePropsWithProperty(std::string_view key, const Value& value = {});

    /// The focused prop gets all pointer input, wherever the pointer is.
    void setFocus(Prop* prop);
    Prop* getFocus() const { return _focus.get(); }
    void grabbingProp(Prop* prop);
    Prop* getPropBeingGrabbed() const { return _propBeingGrabbed.get(); }
    bool isGrabbingProp() const { return bool(_propBeingGrabbed); }

    /// The scope is a stage's name or ID; by default this stage.
    void setFlag(std::string_view name, const Value& value, std::string_view scope = {});
    Value getFlag(std::string_view name, std::string_view scope = {}, const Slot& slot = {}) const;
    bool isFlag(std::string_view name, const Value& value, std::string_view scope = {}, const Slot& slot = {}) const;

    /// Calls a hook on every script, and says whether any answered true:
    /// `stage.callScripts(&StageScript::onItemPickup, itemID)`. A script that throws is reported and passed over.
    template <class Result, class... Params, class... Args>
    bool callScripts(Result (StageScript::*hook)(Params...), Args&&... args) {
        bool isAccepted = false;
        const int build = _buildNumber;
        for (std::size_t i = 0; i < _scripts.size() && build == _buildNumber; ++i) {
            try {
                if constexpr (std::is_void_v<Result>)
                    (scriptAt(i).*hook)(args...);
                else
                    isAccepted |= (scriptAt(i).*hook)(args...);
            } catch (...) {
                reportScriptError();
            }
        }
        return isAccepted;
    }
    StageScript* getScript(std::string_view name);
    template <class Script>
    Script* getScript(std::string_view name) {
        return dynamic_cast<Script*>(getScript(name));
    }
    /// The prop script of that name from the stage's folder, else the framework's, else null. The live props of one
    /// stage share it.
    std::shared_ptr<PropScript> loadPropScript(std::string_view name);

    /// Both offer the item to the stage's scripts and then to those of each prop, until one accepts.
    bool useItem(std::string_view itemID, const ItemTarget& target, const PointerEvent& event);
    bool pickupItem(std::string_view itemID);
    bool hasPuzzleResetOption() { return callScripts(&StageScript::canPuzzleBeReset); }
    void resetPuzzle() { callScripts(&StageScript::resetPuzzle); }

    /// Timers and tweens end with the stage. Their names are random unless given, and are shared by the whole game:
    /// starting one cancels any other of its name.
    std::string performWithDelay(double ms, Callback callback, int iterations = 1, std::string name = {});
    void cancelTimer(std::string_view name);
    void cancelTimers();
    std::string newTransition(platform::DisplayObject& target, platform::TweenParams params,
                              TweenKind kind = TweenKind::To, std::string name = {});
    void cancelTransition(std::string_view name);
    /// True from the start of the tween until it is cancelled, also after it has finished.
    bool getTransition(std::string_view name) const { return _transitions.contains(name); }
    void cancelTransitions();

    /// Covers the stage until `fadeIn`. Each does nothing when the stage is already as it would leave it.
    void fadeOut(double ms = 500, Callback callback = {}, Colour colour = {0, 0, 0, 1});
    void fadeIn(double ms = 500, Callback callback = {});
    void flash(Callback callback = {}, double ms = 500, Colour colour = {});
    void blur();
    void unblur();
    /// Puts an effect on the whole stage, or with `nullptr` takes it off. Unless the stage is a snapshot, the effect
    /// lies on a still picture, and the props run on beneath it.
    void setFilter(const platform::Effect* effect);
    void setFilter(const platform::Effect& effect) { setFilter(&effect); }
    void applyStageShader();
    /// A picture of the stage on top of everything, for the caller to destroy; null without a visual. The arguments
    /// matter only on devices that must capture by way of a file.
    platform::Image* capture(std::string_view prefix = {}, std::string_view fileName = {},
                             platform::Directory directory = platform::Directory::Temporary,
                             std::optional<float> scale = {});
    /// Shows the magnifier at a point of the screen, until `clearZoom`.
    void zoomArea(Point position, float scale = 3, float radius = 50);
    void clearZoom();

private:
    struct AttachedScript {
        std::shared_ptr<StageScript> script;
        Value params;
    };

    void onDestroy() override;
    void onEvent(const Event& event);
    bool readDefinition();
    void createVisual();
    void startPhysics();
    void buildProps();
    Value resolveTemplate(const Value& entry) const;
    Prop* addProp(Value definition);
    void placeVisual();
    void startScripts();
    void attachScript(const Value& entry);
    StageScript& scriptAt(std::size_t index);
    void reportScriptError();
    void leaveScriptsToShell();
    void tearDown();
    bool isEnding() const { return _isTearingDown || isDestroyed(); }
    void takeOverNavigation();
    std::string flagScope(std::string_view scope) const;
    platform::DisplayObject& createCover(Colour colour);
    void tweenCover(platform::DisplayObject& cover, TweenKind kind, const std::string& name, double ms, Callback done);

    std::string _path;
    std::string _baseDir;
    std::string _id;
    std::string _name;
    std::string _poiSection;
    Value _config;
    std::optional<WindowParams> _windowParams;
    Point _scale = {1, 1};
    BuildTime _buildTime;
    std::int64_t _frames = 0;
    /// Grows with every teardown, so that a loop can tell that a hook has reloaded the stage under it.
    int _buildNumber = 0;
    bool _isBuilt = false;
    bool _isTearingDown = false;
    bool _isMarkedForRemoval = false;
    bool _isWindow = false;
    bool _isBlurred = false;

    Handle<platform::DisplayObject> _visual;
    Handle<platform::Group> _content;
    std::vector<Handle<Prop>> _props;
    std::vector<AttachedScript> _scripts;
    std::vector<AttachedScript> _retiredScripts;
    std::map<std::string, std::weak_ptr<PropScript>, std::less<>> _propScripts;
    Handle<Stage> _parentStage;
    Handle<Prop> _focus;
    Handle<Prop> _propBeingGrabbed;
    std::map<std::string, Handle<platform::Task>, std::less<>> _timers;
    std::map<std::string, Handle<platform::Task>, std::less<>> _transitions;
    Owned<platform::DisplayObject> _fader;
    Owned<platform::DisplayObject> _flasher;
    Owned<platform::DisplayObject> _filterCapture;
    std::unique_ptr<Magnifier> _magnifier;
    Subscription _events;
};

} // namespace mivra
