#pragma once

#include "mivra/core/Event.hpp"
#include "mivra/stage/ItemTarget.hpp"

namespace mivra {

class Prop;
class Stage;

/// Behaviour that a definition attaches to a prop by name. Override the hooks that you need.
///
/// The props of one stage that name the same script share one instance, whose `prop` is the last of them.
class PropScript : protected Context {
public:
    explicit PropScript(const Context& context) : Context(context) {}
    PropScript(const PropScript&) = delete;
    virtual ~PropScript() = default;

    Handle<Prop> prop;
    Handle<Stage> stage;

    virtual void onBuild() {}
    virtual void onPostBuild() {}
    /// Every frame; `dt` is counted in frames.
    virtual void onUpdate(float /*dt*/) {}
    virtual void onDestroy() {}

    /// These two do not come for the visual and the body that the prop starts with.
    virtual void onCreateVisual() {}
    virtual void onCreatePhysical() {}
    virtual void onVisualDestroy() {}

    virtual void onHighlight(Point) {}
    virtual void onUnhighlight() {}
    virtual void onPress(Point) {}
    virtual void onTouch(Point, const PointerEvent&) {}
    virtual void onRelease(Point) {}

    /// These come for any prop of the stage.
    virtual void onPropTouch(Prop&, const PointerEvent&) {}
    virtual void onPropPress(Prop&, Point) {}
    virtual void onPropRelease(Prop&, Point) {}

    /// These come when the stage's own scripts have passed. True keeps the item from the remaining props.
    virtual bool onItemUse(std::string_view /*itemID*/, const ItemTarget&, const PointerEvent&) { return false; }
    virtual bool onItemPickup(std::string_view /*itemID*/) { return false; }
};

} // namespace mivra
