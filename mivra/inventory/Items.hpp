#pragma once

#include "platform/base/Value.hpp"

namespace mivra {

/// A thing that the player can carry. Names and texts are marked texts.
struct ItemDefinition {
    /// The snap group whose locking gives the item, and the pieces that are then taken away.
    struct FlyerGroup {
        std::string name;
        std::vector<std::string> drop;
    };

    std::string id = {};
    std::string name = {};
    /// The whole pickup caption, in place of the one made from the prefix and the name.
    std::optional<std::string> text = {};
    /// The article before the name; empty for none.
    std::optional<std::string> prefix = {};
    std::string sound = {};
    /// An item without a frame has a picture of its own, "game/images/inventory/<id>.png".
    std::string imagesheet = {};
    std::optional<int> frame = {};
    std::vector<int> frames = {};
    /// The names of the flyers that open when the item is selected.
    std::vector<std::string> examine = {};
    bool canStillBeUsedAfterExamine = false;
    bool cantBeUsedOnProps = false;
    bool isMagnifier = false;
    std::optional<FlyerGroup> flyerGroup = {};

    static ItemDefinition parse(std::string_view id, const platform::Value& entry);

    bool isExaminable() const { return !examine.empty(); }
    bool isDraggable() const { return !cantBeUsedOnProps && !isExaminable(); }
};

struct ItemCombination {
    std::vector<std::string> items;
    /// Happens by itself once its first two items have been picked up.
    bool isAutomatic = false;
    std::vector<std::string> pickup;
    std::vector<std::string> drop;
    /// When there is such a list, each combined item that is not on it is dropped.
    std::optional<std::vector<std::string>> keep;
    std::string text;

    static ItemCombination parse(const platform::Value& entry);

    bool involves(std::string_view itemID) const;
    bool usesUp(std::string_view itemID) const;
};

} // namespace mivra
