/*
 * Puts the tiles in step with what has been picked up whenever the stage is built, and sends a
 * click on one that is left to the stage where the tiles are taken up.
 */
#include "game/scripts/Ending.hpp"
#include "game/scripts/Locations.hpp"
#include "game/scripts/Script.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/managers/Build.hpp"

namespace game::ending {
namespace {

// Each name must be known to Location::named, because the loop in build uses the result without a
// test for null.
constexpr std::string_view handedOut[] = {"castle", "hospital", "school", "house",    "airport",    "arcade",
                                          "cinema", "temple",   "bar",    "office",   "restaurant", "cell",
                                          "alley",  "court",    "hotel",  "underpass"};

/// For developers, by the terminal's `loadStage`: an internal build is given every plate here.
class BlankRoom final : public Script {
public:
    using Script::Script;

private:
    void build() override {
        if (mivra.build->buildType() == "internal")
            for (const std::string_view name : handedOut)
                if (const std::string plate = Location::named(name)->plate(); !wasPickedUp(plate))
                    pickUpSilently({plate});

        // The second test does not depend on the tile, so once the first area's key has been
        // picked up the whole set is hidden.
        for (Prop* tile : props("tile"))
            if (wasPickedUp((*tile)["item"].text()) || wasPickedUp(areaKey(1)))
                tile->hide();
        onClick("tile", [this] { goTo(stages::tiles); });
    }
};

} // namespace

void addBlankRoom(ScriptRegistry& scripts) {
    scripts.add<BlankRoom>(stages::blankRoom);
}

} // namespace game::ending
