#include "game/scripts/CloseUp.hpp"

#include "game/scripts/Locations.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/locations/Locations.hpp"
#include "mivra/theatre/Theatre.hpp"

namespace game {

void CloseUp::onBuild() {
    if (const std::string_view area = areaOfStage(stage->getName()); !area.empty())
        mivra.locations->setArea(area);
    mivra.theatre->setPreviousStageName(_parent);
    Script::onBuild();
    showWayOut();
}

/// A close-up that sees the location's way out draws the door shut as its layer "doorClosed", over the open doorway.
void CloseUp::showWayOut() const {
    const Location* location = Location::ofStage(stage->getName());
    if (location && stage->getProp(closedDoor) && isSet(doorFlagOf(location->stageName())))
        hide({closedDoor});
}

} // namespace game
