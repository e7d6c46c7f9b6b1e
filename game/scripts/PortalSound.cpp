/*
 * Keeps the portal's hum in step with the current stage: `updateSound` starts it where the
 * location's way out is open and stops it elsewhere, and the stage hooks call it again on each
 * change.
 */
#include "game/scripts/PortalSound.hpp"

#include "game/scripts/Locations.hpp"
#include "mivra/audio/Audio.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/theatre/Theatre.hpp"

namespace game {

PortalSound& PortalSound::of(mivra::Stage& stage) {
    return dynamic_cast<PortalSound&>(*stage.getScript("portalSound"));
}

void PortalSound::updateSound() {
    constexpr std::string_view hum = "generic-portal";
    constexpr float volume = 0.25f;

    const mivra::Stage* current = mivra.theatre->getCurrentStage();
    const Location* location = current ? Location::ofStage(current->getName()) : nullptr;
    if (!location || !current->getFlag(doorFlagName, location->stageName()))
        return mivra.audio->stop(hum);

    // Each repeat passes through the door check again; a hum that did not complete is not
    // restarted from here.
    const auto repeat = [this](bool completed) {
        if (completed)
            updateSound();
    };
    if (!mivra.audio->isPlaying(hum))
        mivra.audio->play(hum, {.volume = volume, .onComplete = repeat});
}

bool PortalSound::onGoToPreviousStage() {
    updateSound();
    return false;
}

} // namespace game
