#pragma once

#include "platform/display/DisplayObject.hpp"

namespace platform {

class Value;

/// A particle system, running from the start.
class Emitter final : public DisplayObject {
public:
    /// The keys are those of an emitter file: textureFileName, maxParticles, particleLifespan, angle, speed,
    /// startParticleSize, startColorRed and so on.
    Emitter(Display& display, const Value& parameters);

    void start();
    /// Emits no more; the particles live out their time.
    void stop();
    void pause();

    Size size() const override;
};

} // namespace platform
