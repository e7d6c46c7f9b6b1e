#pragma once

#include "game/scripts/Script.hpp"

namespace game {

/// The hum that is heard on every stage of a location whose way out is open.
class PortalSound final : public Script {
public:
    using Script::Script;

    static PortalSound& of(mivra::Stage& stage);

    void updateSound();
    void unlockDoor() { updateSound(); }

    void onPostBuild() override { updateSound(); }
    void onStageChange(std::string_view) override { updateSound(); }
    bool onGoToPreviousStage() override;
};

} // namespace game
