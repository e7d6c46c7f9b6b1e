/*
 * Draws the cinema's foyer and its film poster from flags that the close-ups set, and registers
 * the scripts of the whole area. Neither stage solves a puzzle: they repeat what was done
 * elsewhere, so a new visible change in a close-up usually needs a matching line in build() here.
 */
#include "game/stages/stage2/cinema/Cinema.hpp"

#include "game/scripts/MainStage.hpp"
#include "game/stages/stage2/cinema/WithTvSound.hpp"
#include "game/stages/stage2/temple/Temple.hpp"

namespace game::cinema {
namespace {

class Foyer final : public WithTvSound<SeesTheKeypads<MainStage>> {
public:
    using WithTvSound::WithTvSound;

private:
    // Quieter than the 0.5 of the close-up, as the televisions are further off.
    static constexpr float tvVolume = 0.3f;

    void build() override {
        // Coming here with the keypads solved and the door still locked hands over the key, so it
        // can't be left behind in a keypad's hatch. The door test keeps a used key from coming
        // back.
        if (isSet(keypadsSolved) && !isDoorUnlocked())
            pickUpSilently({"cinemaDoorKey"});
        addExit({.closedDoor = {"doorClosed"}, .spentItems = {"tvRemote"}});

        showIf(isSet(hatchOpen), {"hatch"});
        hideIf(!isRemoteInHatch(*this), {"remote"});
        showKeypadHatches();
        showIf(isSet(coinsInserted), {"turned"});
        hideIf(!isGumInMachine(*this), {"gum"});
        showIf(isSet(tvsEnabled), {"trailers"});
        // From across the foyer the remote would reach nothing; the player means the close-up.
        onUse("tvRemote", "tvs", [this](Prop&) { goTo(stages::tvs); });
        if (isSet(tvsEnabled))
            playTvSound(tvVolume);

        markUsedIf(isSet(gumPlaced), {"bubbleGum"});
        // Filling the temple's pipe uses the bucket up, and with this area's key in hand it counts
        // as used too.
        markUsedIf(wasPickedUp(areaKey(2)) || isSet(temple::pipeFilled), {"fixedPopcornBucket"});
        showIf(isSet(gumPlaced), {"bucketGum"});
        // This must follow the line that shows the gum: gumPlaced stays set after the bucket is
        // taken, and the gum would otherwise hang in the air.
        hideIf(wasPickedUp("fixedPopcornBucket"), {"bucket", "bucketGum"});
    }
};

/// The poster hangs where the doors of screens 3 and 4 and the gum machine can be glimpsed.
class FilmPoster final : public SeesTheKeypads<CloseUp> {
public:
    using SeesTheKeypads::SeesTheKeypads;

private:
    void build() override {
        showKeypadHatches();
        showIf(isSet(coinsInserted), {"turned"});
    }
};

} // namespace

void addScripts(ScriptRegistry& scripts) {
    scripts.add<Foyer>(stages::main);
    scripts.add<FilmPoster>(stages::filmPoster, stages::main);
    addBucket(scripts);
    addGumMachine(scripts);
    addTelevisions(scripts);
    addFloorHatch(scripts);
    addDoorKeypads(scripts);
}

} // namespace game::cinema
