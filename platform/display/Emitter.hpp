#pragma once

#include "platform/base/Signal.hpp"
#include "platform/display/DisplayObject.hpp"

namespace platform {

class ParticleSystem;
class Value;

/// A particle system, running from the start.
class Emitter final : public DisplayObject {
public:
    /// The keys are those of an emitter file: textureFileName, maxParticles, particleLifespan, angle, speed,
    /// startParticleSize, startColorRed and so on; `ParticleSystem.hpp` has them all.
    Emitter(Display& display, const Value& parameters);
    ~Emitter() override;

    void start();
    /// Emits no more; the particles live out their time.
    void stop();
    void pause() { _isPaused = true; }

    Size size() const override { return {}; }

private:
    void onDestroy() override;
    std::optional<Bounds> extent(const render::Transform&) const override { return std::nullopt; }
    void paint(render::Canvas& canvas, const render::Pen& pen) override;

    std::unique_ptr<ParticleSystem> _system;
    std::shared_ptr<const Picture> _picture;
    BlendMode _blendMode;
    bool _isPaused = false;
    Subscription _steps;
};

} // namespace platform
