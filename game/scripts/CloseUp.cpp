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
}

} // namespace game
