#pragma once

#include "game/scripts/CloseUp.hpp"
#include "game/scripts/Hub.hpp"

namespace game::hub {

/// The starting room and its table, which both show the first four memory plates.
class PlateStage : public CloseUp {
public:
    using CloseUp::CloseUp;

    bool onItemPickup(std::string_view) override {
        if (std::ranges::all_of(plates, [this](std::string_view plate) { return wasPickedUp(plate); }))
            set(allPlatesCollected);
        return false;
    }

protected:
    static constexpr std::array plates{"plateCastle", "plateHouse", "plateSchool", "plateHospital"};

    /// A plate that is in a console already is not handed out again.
    void takePlates(IDs pair) {
        for (const std::string_view plate : pair)
            if (!wasPickedUp(plate))
                pickUpSilently({plate});
        handOut({}, platesCaption);
        onItemPickup({});
    }
};

} // namespace game::hub
