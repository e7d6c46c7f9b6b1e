#pragma once

#include "mivra/Context.hpp"
#include "mivra/flags/FlagReference.hpp"
#include "mivra/flags/Slot.hpp"

namespace mivra {

/// When a hint step counts as done. The first kind of condition that is given decides, except that a lone `stage` or
/// `item` which does not hold leaves the decision to those after it.
struct HintConditions {
    using Names = std::vector<std::string>;

    std::optional<std::string> stage;
    std::optional<Names> stages;
    /// The stages to photograph.
    std::optional<Names> photos;
    std::optional<std::string> item;
    std::optional<Names> items;
    std::optional<std::vector<FlagReference>> flags;
    /// One of the stages, photos or flags is enough. Items are always needed all.
    bool canBeAny = false;

    static HintConditions parse(const Value& entry);

    bool hold(const Context& context, const Slot& slot = {}) const;
};

/// One problem that the player may be stuck on. Its name, nudge and solution are marked texts.
struct HintStep {
    /// Its place among the steps, from 1.
    int index = 0;
    std::string name;
    std::string text;
    std::optional<std::string> solutionText;
    /// A file in "game/images/hints".
    std::optional<std::string> solutionImage;
    /// The step is done when this one is.
    std::optional<int> parent;
    /// The step is not listed before this item has been picked up.
    std::optional<std::string> showItem;
    std::optional<std::string> area;
    std::optional<std::string> location;
    std::optional<int> chapter;
    std::optional<HintConditions> complete;

    static HintStep parse(int index, const Value& entry);

    bool hasSolution() const { return solutionText || solutionImage; }
    std::string solutionImagePath() const { return "game/images/hints/" + solutionImage.value_or(""); }
};

} // namespace mivra
