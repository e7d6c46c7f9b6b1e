#pragma once

#include "mivra/core/Event.hpp"

namespace mivra {

class Prop;
class Stage;

/// What the pointer does to the props of the live stages: it highlights the one beneath it, the primary prop, and
/// presses, drags and releases them.
class PropPointer : Context {
public:
    explicit PropPointer(const Context& context) : Context(context) {}

    /// Whether the event was consumed.
    bool input(PointerEvent event);
    void updateHighlights(Point position);

    Prop* primaryProp() const { return _primary.get(); }
    void unhighlightPrimaryProp();
    /// Unhighlights it too.
    void forgetPrimaryProp();

private:
    /// How things stood when a prop was pressed.
    struct Hold {
        Handle<Prop> prop;
        std::optional<int> touchID;
        Point grabOffset;
        float alpha = 1;
    };

    void scan(Stage& stage, Point position, bool canHit);
    void highlight(Stage& stage, Prop& prop, Point position);
    bool visit(Stage& stage, PointerEvent& event);
    void press(Stage& stage, Prop& prop, const PointerEvent& event);
    bool release(Stage& stage, Prop& prop, const PointerEvent& event);
    void putUnusedItemAway();
    void letGo(Prop& prop);
    void dropLostHolds();
    const Hold* holdOn(const Prop& prop) const;
    bool isCoveredByFlyer(Point position) const;

    Handle<Prop> _primary;
    std::vector<Hold> _holds;
};

} // namespace mivra
