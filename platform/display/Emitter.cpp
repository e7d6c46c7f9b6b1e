/*
 * Ties a particle system to the display's frame signal: each signal moves it on by one fixed step,
 * whatever time has really passed, and `paint` draws the swarm as it then stands.
 */
#include "platform/display/Emitter.hpp"

#include "platform/base/Value.hpp"
#include "platform/display/DisplayServices.hpp"
#include "platform/display/ParticleSystem.hpp"
#include "platform/render/Canvas.hpp"
#include "platform/time/Clock.hpp"

namespace platform {

// Emitter files give their blending as OpenGL factors, in which 1 keeps all that lies beneath.
Emitter::Emitter(Display& display, const Value& parameters)
    : DisplayObject(display),
      _system(std::make_unique<ParticleSystem>(parameters, services().nextSeed++)),
      _blendMode(parameters["blendFuncDestination"].integer() == 1 ? BlendMode::Add : BlendMode::Normal) {
    // Without a file name the picture stays null, and the particles are drawn without a texture.
    if (const std::optional<std::string> file = parameters["textureFileName"].optionalText())
        _picture = services().pictures.load(*file);
    // The callback holds `this`, so `onDestroy` drops the subscription first. Pausing skips the
    // steps but not the drawing, so the particles freeze in view.
    _steps = services().stepped.subscribe([this] {
        if (!_isPaused)
            _system->step(1.0f / framesPerSecond);
    });
}

Emitter::~Emitter() = default;

void Emitter::start() {
    _isPaused = false;
    _system->start();
}

void Emitter::stop() {
    // A paused emitter must run again for its remaining particles to die out.
    _isPaused = false;
    _system->stop();
}

void Emitter::onDestroy() {
    _steps.reset();
    DisplayObject::onDestroy();
}

void Emitter::paint(render::Canvas& canvas, const render::Pen& pen) {
    const render::Swarm& swarm = _system->swarm();
    if (swarm->empty() || (_picture && !_picture->texture))
        return;
    canvas.draw(pen, {.figure = swarm, .fill = {_picture ? _picture->texture : nullptr}, .blendMode = _blendMode});
}

} // namespace platform
