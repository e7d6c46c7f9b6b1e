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

/// A close-up that sees the location's way out shows it open once it is: with the layer "exitOpen" over a door that it
/// is drawn with, or without the layer "doorClosed" that it draws over the open doorway.
void CloseUp::showWayOut() const {
    const Location* location = Location::ofStage(stage->getName());
    if (!location)
        return;
    const bool isOpen = isSet(doorFlagOf(location->stageName()));
    if (stage->getProp(openDoor))
        showIf(isOpen, {openDoor});
    if (stage->getProp(closedDoor))
        showIf(!isOpen, {closedDoor});
}

} // namespace game
