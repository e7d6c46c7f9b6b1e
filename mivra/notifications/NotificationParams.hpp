#pragma once

#include "mivra/core/Event.hpp"
#include "mivra/flags/FlagReference.hpp"

namespace mivra {

/// A banner's text, and the events that bring it and take it away.
struct NotificationParams {
    using Names = std::vector<std::string>;

    enum class Action { Show, Clear };

    /// An event that needs no more than its type and phase to match.
    struct Trigger {
        Event::Type type;
        Event::Phase phase;
        Action action;
    };

    std::string id = {};
    /// A marked text.
    std::string text = {};
    std::optional<double> showAfterDelay = {};
    /// Shows only while the tutorial is switched on.
    bool isTutorial = false;
    /// Shows only in these stages, and is cleared on leaving them.
    std::optional<Names> onlyInStage = {};
    Names showOnPickup = {};
    Names clearOnPickup = {};
    Names showOnStage = {};
    Names clearOnStage = {};
    /// Only one of the two counts: the first, if both are given.
    std::optional<FlagReference> showOnFlag = {};
    std::optional<FlagReference> clearOnFlag = {};
    bool showOnFirstPhoto = false;
    std::vector<Trigger> triggers = {};

    /// Each key such as "clearOnHintsOpen" that is set becomes a trigger.
    static NotificationParams parse(const Value& entry);
};

} // namespace mivra
