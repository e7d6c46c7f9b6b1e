#include "game/stages/stage2/cinema/Cinema.hpp"

#include "game/scripts/MainStage.hpp"
#include "game/stages/stage2/cinema/WithTvSound.hpp"
#include "game/stages/stage2/temple/Temple.hpp"

namespace game::cinema {
namespace {

class Foyer final : public WithTvSound<MainStage> {
public:
    using WithTvSound::WithTvSound;

private:
    static constexpr float tvVolume = 0.3f;

    void build() override {
        if (isSet(keypadsSolved) && !isDoorUnlocked())
            pickUpSilently({"cinemaDoorKey"});
        addExit({.closedDoor = {"doorClosed"}, .spentItems = {"tvRemote"}});

        showIf(isSet(hatchOpen), {"hatch"});
        for (Prop* hatch : props("keypadHatch"))
            hatch->setVisible(isSet(keypadsSolvedViaDoor(hatch->index())));
        showIf(isSet(tvsEnabled), {"trailers"});
        // From across the foyer the remote would reach nothing; the player means the close-up.
        onUse("tvRemote", "tvs", [this](Prop&) { goTo(stages::tvs); });
        if (isSet(tvsEnabled))
            playTvSound(tvVolume);

        markUsedIf(isSet(gumPlaced), {"bubbleGum"});
        markUsedIf(wasPickedUp(areaKey(2)) || isSet(temple::pipeFilled), {"fixedPopcornBucket"});
        showIf(isSet(gumPlaced), {"bucketGum"});
        hideIf(wasPickedUp("fixedPopcornBucket"), {"bucket", "bucketGum"});
    }
};

} // namespace

void addScripts(ScriptRegistry& scripts) {
    scripts.add<Foyer>(stages::main);
    scripts.add<CloseUp>(stages::filmPoster, stages::main);
    addBucket(scripts);
    addGumMachine(scripts);
    addTelevisions(scripts);
    addFloorHatch(scripts);
    addDoorKeypads(scripts);
}

} // namespace game::cinema
