#pragma once

#include "mivra/core/Event.hpp"

namespace mivra {

class ActionPhrase;
class InventoryBar;
class InventoryIcon;
class PickupPopup;
struct ItemDefinition;

/// What the pointer does with items: a press selects one, a drag carries it, and a drop or a press on the scene
/// combines or uses it.
class ItemPointer final : private Context {
public:
    ItemPointer(const Context& context, InventoryBar& bar, ActionPhrase& phrase, PickupPopup& popup,
                const Value& config);

    bool input(const PointerEvent& event);
    void update();
    void updateMagnifier();

    bool use(const ItemDefinition& item, const PointerEvent& event);
    bool offerSelectedItem(const PointerEvent& event);

private:
    /// One press and its release. A mouse reports each phase both as a touch and once a frame, to the inventory and
    /// to the theatre, so this is what keeps a click from acting twice.
    struct Click {
        /// A real touch, which the action "interact" knows nothing of.
        bool isFingerDown = false;
        /// The press came this far along the chain, and left an item selected.
        bool holdsItem = false;
        /// The press itself has done all that this click will do, and the theatre must not see it.
        bool isSpent = false;
        /// Where the press was, if it was on an icon.
        std::optional<Point> grabPoint = {};
        /// The scene's answer, once the item has been offered.
        std::optional<bool> wasTaken = {};
        bool hasUsedItem = false;
    };

    bool route(const PointerEvent& event);
    bool inputWhileOpen(const PointerEvent& event);
    bool inputWhileClosed(const PointerEvent& event);
    bool pressInBar(Point point);
    void releaseInBar(InventoryIcon& icon);
    bool useSelectedItem(const PointerEvent& event);
    bool useOnce(const ItemDefinition& item, const PointerEvent& event);
    bool offerOnce(const ItemDefinition& item, const PointerEvent& event);
    void pressThroughMagnifier(Point point);
    void drag(InventoryIcon& icon, Point point);
    InventoryIcon* iconUnder(Point point) const;
    bool isInteractDown() const;
    std::optional<Point> hoverPosition() const;

    InventoryBar& _bar;
    ActionPhrase& _phrase;
    PickupPopup& _popup;
    float _draggingMargin;
    std::vector<std::string> _invalidUseSounds;
    /// Said when an icon is dropped on another that no combination joins it with; nothing when empty.
    std::string _noCombinationText;
    Click _click;
    Point _position;
    bool _isMagnifying = false;
};

} // namespace mivra
