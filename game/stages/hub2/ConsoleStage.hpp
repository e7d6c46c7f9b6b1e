#pragma once

#include "game/scripts/CloseUp.hpp"
#include "game/scripts/Hub.hpp"
#include "game/scripts/Locations.hpp"
#include "game/scripts/StageOrder.hpp"

namespace game::hub {

/// The row of consoles and the close-up of one, which both take memory plates.
class ConsoleStage : public CloseUp {
public:
    using CloseUp::CloseUp;

protected:
    static constexpr double loadingDelay = 250;

    StageOrder& order() const { return StageOrder::of(*stage); }

    /// The plate goes back quietly, but says which it was: the bar is closed, and nothing shows where it went.
    void ejectPlate(int slot) {
        if (const Location* loaded = Location::named(order().getLoadedStage(slot)))
            putBackInSatchel(loaded->plate());
        order().unloadStage(slot);
    }

    void insertPlate(int slot, const Location& location) {
        set(firstPlateUsed);
        ejectPlate(slot);
        order().loadStage(slot, location.name);
        useUp(location.plate());
        play("generic-metalPlace");
    }
};

} // namespace game::hub
