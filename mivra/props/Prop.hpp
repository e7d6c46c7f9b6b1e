#pragma once

#include "mivra/props/PropScript.hpp"
#include "platform/display/DisplayObject.hpp"

namespace mivra {

class Hotspot;
class HotspotOverlay;

/// One object of a stage: a picture, a hit shape, and what happens when the player lets go of it.
///
/// `Props::create` makes one of the kind that its definition asks for. A prop may have no visual; it is then never
/// hit, and stands at 0. A destroyed prop has none.
class Prop : public platform::Object, protected Context {
public:
    Prop(Stage& stage, Value definition, std::string baseDir);
    ~Prop() override;

    /// Makes the visual and the body, and attaches the scripts.
    void initialize();
    virtual void postBuild();
    void update(float dt);

    /// Several props of a stage may share an ID.
    const std::string& getID() const { return _id; }
    /// With the stage's ID in front.
    std::string getQualifiedID() const;
    const std::string& getUUID() const { return _uuid; }
    Stage& getStage() const { return *_stage; }
    const std::string& getBaseDir() const { return _baseDir; }
    /// The definition, with what building has added to it.
    const Value& getParams() const { return _params; }
    /// The definition as JSON, its coordinates rounded to one decimal.
    std::string exportDefinition();

    /// The free properties, which start as the definition's own keys: `prop["side"].text()`.
    const Value& operator[](std::string_view key) const { return _properties[key]; }
    void setProperty(std::string_view key, Value value);
    /// The free property "sendToFront", which the stage reads for every prop in every frame.
    bool isSentToFront() const { return _isSentToFront; }
    /// The free property "index", which tells the props of one ID apart; 0 without one.
    int index() const { return _properties["index"].integer(); }

    /// The prop as its kind: `prop.as<props::Animation>().pause()`. Throws if it is of another.
    template <class Kind>
    Kind& as() {
        auto* kind = dynamic_cast<Kind*>(this);
        if (!kind)
            fail("is of another kind");
        return *kind;
    }

    const std::string& getName() const { return _name; }
    void setName(std::string_view name) { _name = name; }
    /// Empty for the default verb.
    const std::string& getVerb() const { return _verb; }
    void setVerb(std::string_view verb) { _verb = verb; }
    /// What a release shows when it has nothing else to do: a text, {text, delay}, a list of texts, or nothing.
    const Value& getDescription() const { return _description; }
    void setDescription(Value description) { _description = std::move(description); }

    platform::DisplayObject* getVisual() const { return _visual.get(); }
    /// For a prop that is known to have a visual: `prop.visual().alpha = 1`. Throws if it never had one.
    platform::DisplayObject& visual() const;
    const std::string& getVisualType() const { return _visualType; }
    /// Makes the visual anew from the definition, or from a visual definition that then takes its place.
    void createVisual();
    void createVisual(Value definition);
    void destroyVisual();
    /// Gives the visual a body, provided that the physics world runs.
    void createPhysical(const Value& definition);

    /// Null for a prop that cannot be hit.
    const Hotspot* getHotspot() const { return _visual ? _hotspot.get() : nullptr; }
    void createHotspot();
    /// For a point of the screen. A turned rectangle counts as the box around it.
    bool positionInBounds(Point point) const;

    float getX() const { return getPosition().x; }
    float getY() const { return getPosition().y; }
    float getZ() const;
    float getRotation() const;
    Point getPosition() const;
    void setPosition(Point position, bool fromCentre = false);
    void toFront();
    void toBack();

    /// A hidden prop is not hit, and keys and controllers pass it by.
    void show();
    void hide();
    void setVisible(bool isVisible) { isVisible ? show() : hide(); }
    bool isVisible() const;
    /// A disabled prop is seen but not hit.
    void enable() { _isDisabled = false; }
    void disable() { _isDisabled = true; }
    bool isDisabled() const { return _isDisabled; }
    /// Scenery is not hit, highlighted or named.
    void markAsScenery(bool isScenery);
    bool isScenery() const { return _isScenery; }
    bool blocksInput() const;
    /// Lets keys and controllers reach the visual, if there is one.
    void registerPointOfInterest();

    void highlight(Point point);
    void unhighlight();
    void press(Point point);
    void touch(Point point, const PointerEvent& event);
    /// Ends a press with the first that the prop has of a stage, a window, items and a description.
    void release(Point point);
    bool isHighlighted() const { return _isHighlighted; }
    bool isPressed() const { return _isPressed; }
    bool isBeingTouched() const { return _isBeingTouched; }
    /// Set by the theatre while the pointer holds this prop.
    bool isFocus = false;

    /// A prop's flags are keyed by its ID alone, so that props of one ID share them across stages.
    void setFlag(std::string_view name, const Value& value);
    Value getFlag(std::string_view name) const;
    bool isFlag(std::string_view name, const Value& value) const;

    PropScript* getScript(std::string_view name) const;
    /// Calls a hook on every script, and says whether any answered true:
    /// `prop.callScripts(&PropScript::onItemPickup, itemID)`.
    template <class Result, class... Params, class... Args>
    bool callScripts(Result (PropScript::*hook)(Params...), Args&&... args) {
        bool isAccepted = false;
        for (std::size_t i = 0; i < _scripts.size(); ++i) {
            // Held here, because the hook may destroy this prop.
            const std::shared_ptr<PropScript> script = _scripts[i].script;
            if constexpr (std::is_void_v<Result>)
                (*script.*hook)(args...);
            else
                isAccepted |= (*script.*hook)(args...);
        }
        return isAccepted;
    }

    const Context& context() const { return *this; }

protected:
    /// The small points on which a class of prop may differ from the rest.
    struct Rules {
        bool hasPhysics = true;
        /// Whether hiding, showing and marking as scenery keep the points of interest in step.
        bool tracksPointOfInterest = true;
        /// Whether the stage's scale moves the visual as well as sizing it.
        bool scalesOffset = false;
        bool scalesRectangleHotspot = true;
        /// Whether a polygon on Windows goes without the display properties of its definition.
        bool sparesPolygonsOnWindows = true;
        bool labelsHotspotEverywhere = false;
        bool labelsIndex = true;
        /// How much of the bottom inset is added to a visual that is pinned to the bottom edge.
        float bottomInsetShare = 0.5f;
    };

    /// Makes the visual of this kind, and may add to its definition.
    virtual platform::DisplayObject* initVisual(Value& definition);
    /// Gives a new visual its colours, effect and mask.
    virtual void dressVisual(Value& definition);
    /// Every frame while there is a visual; `frames` counts the updates.
    virtual void animate(std::int64_t /*frames*/) {}
    virtual void pickUp(const std::string& itemID, bool isOneOfSeveral);
    /// The name of the state that is shown, for the debug label.
    virtual std::string describeState() const { return {}; }

    virtual void onHighlight() {}
    virtual void onUnhighlight() {}
    virtual void onPress(Point) {}
    virtual void onRelease(Point) {}
    /// A photograph is about to be taken, or has been.
    virtual void onPhoto(bool isAboutToBeTaken);
    virtual void onModeFilterRefreshed();
    void onDestroy() override;

    [[noreturn]] void fail(std::string_view problem) const;

    Rules rules;

private:
    friend class HotspotOverlay;

    struct AttachedScript {
        std::string name;
        std::shared_ptr<PropScript> script;
    };

    void loadScripts(const Value& entries);
    void placeVisual(const Value& definition);
    void applyModeFilter();
    void pinToScreenEdges();
    void hideFromFrontend();
    void showAgain();
    std::string pointOfInterestID() const;
    void setPointOfInterest(bool isOne);
    void playSound(std::string_view occasion);
    void act();
    void onEvent(const Event& event);

    Handle<Stage> _stage;
    Value _params;
    Value _properties;
    bool _isSentToFront = false;
    std::string _id;
    std::string _uuid;
    std::string _baseDir;
    std::string _name;
    std::string _verb;
    Value _description;

    std::string _visualType;
    Handle<platform::DisplayObject> _visual;
    std::unique_ptr<Hotspot> _hotspot;
    std::unique_ptr<HotspotOverlay> _overlay;
    std::vector<AttachedScript> _scripts;

    std::int64_t _frames = 0;
    bool _isPinned = false;
    bool _isScenery = false;
    bool _isDisabled = false;
    bool _isHighlighted = false;
    bool _isPressed = false;
    bool _isBeingTouched = false;
    /// Hidden only for a photograph or for the menu.
    bool _wasVisible = false;
    Subscription _events;
};

} // namespace mivra
