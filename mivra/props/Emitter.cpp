/*
 * Keeps the wanted state of a particle emitter apart from the emitter itself, so that one made
 * anew carries on in the state of the last. Each new visual passes through connect, which repeats
 * a pause or a stop.
 */
#include "mivra/props/Emitter.hpp"

#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "platform/display/Emitter.hpp"

namespace mivra::props {

void EmitterSwitch::connect(platform::DisplayObject* emitter) {
    _emitter = emitter;
    if (_state != State::Running)
        set(_state);
}

void EmitterSwitch::set(State state) {
    // Stored before the cast, so the wish survives while there is no emitter to obey it.
    _state = state;
    auto* emitter = dynamic_cast<platform::Emitter*>(_emitter.get());
    if (!emitter)
        return;
    switch (state) {
    case State::Running:
        return emitter->start();
    case State::Paused:
        return emitter->pause();
    case State::Stopped:
        return emitter->stop();
    }
}

platform::DisplayObject* Emitter::initVisual(Value& definition) {
    platform::DisplayObject* emitter = Prop::initVisual(definition);
    connect(emitter);
    return emitter;
}

/// Particles take no filter: their colours are converted as the emitter is made.
void Emitter::onModeFilterRefreshed() {
    if (Brondel.Settings.get("graphicsUseSnapshots"))
        return;
    // Asked before the visual is made anew, as the answer is about the old one.
    const bool wasHidden = getVisual() && !isVisible();
    createVisual();
    if (wasHidden)
        hide();
    else if (!isScenery())
        registerPointOfInterest();
}

} // namespace mivra::props
