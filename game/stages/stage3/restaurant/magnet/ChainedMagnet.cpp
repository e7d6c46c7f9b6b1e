/*
 * Lets the bolt cutters turn the chained magnet into a carried item, and gives the chain a
 * different remark before and after.
 */
#include "game/stages/stage3/restaurant/Restaurant.hpp"

namespace game::restaurant {
namespace {

/// The bolt cutters from the office free the magnet for the bar.
class ChainedMagnet final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        // The magnet has to be hidden on every later visit, since the hiding done when the chain
        // is cut lasts only for the current one.
        hideIf(wasPickedUp("magnet") || wasPickedUp("stage3Key"), {"magnet"});

        onClick("chain", [this] {
            if (wasPickedUp("magnet"))
                return say("|I thought I heard you say you would never break the chain.|");
            play("restaurant-chain");
            say("|Someone has chained a magnet to the wall. I hope it manages to stay positive whilst in captivity.|");
        });
        // The cutters are used up here, so the magnet can be freed only once.
        onUse("boltCutters", [this] {
            hide({"magnet"});
            useUp("boltCutters");
            pickUpSilently({"magnet"});
            say("|I picked up a Magnet|");
            play("restaurant-boltCutters");
        });
    }
};

} // namespace

void addMagnet(ScriptRegistry& scripts) {
    scripts.add<ChainedMagnet>(stages::magnet, stages::main);
}

} // namespace game::restaurant
