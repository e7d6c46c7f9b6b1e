#pragma once

#include "platform/render/DrawList.hpp"

#include <random>

namespace platform {

class Value;

/// The particles of an emitter, in its coordinates. Times are in seconds, and angles in degrees clockwise from the
/// right.
class ParticleSystem {
public:
    /// Reads maxParticles, duration (for ever unless above 0), and these, each with a key for its variance:
    /// particleLifespan, angle, startParticleSize, finishParticleSize, rotationStart, rotationEnd, and startColorRed to
    /// finishColorAlpha. Particles of emitterType 0 are thrown: speed, gravityx, gravityy, radialAcceleration,
    /// tangentialAcceleration, sourcePositionVariancex and -y. Those of type 1 circle from maxRadius to minRadius at
    /// rotatePerSecond. A yCoordFlipped of -1 makes y grow upwards.
    ParticleSystem(const Value& parameters, std::uint32_t seed);

    /// Begins its duration anew, unless it is emitting already.
    void start();
    void stop() { _isEmitting = false; }
    void step(float seconds);

    /// The same one until the particles have moved.
    const render::Swarm& swarm();

private:
    /// A value that is drawn for each particle from `mean` plus or minus `variance`.
    struct Spread {
        float mean = 0;
        float variance = 0;
    };

    struct LookSpread {
        Spread size, rotation;
        std::array<Spread, 4> colour;
    };

    struct Particle {
        float age = 0;
        float lifespan = 0;
        render::Speck start, finish;
        Point position, velocity;
        float radialAcceleration = 0, tangentialAcceleration = 0;
        float angle = 0, angularSpeed = 0, startRadius = 0, finishRadius = 0;
    };

    float draw(Spread spread);
    render::Speck draw(const LookSpread& look);
    Particle spawn();
    void move(Particle& particle, float seconds) const;

    std::size_t _capacity;
    float _duration;
    bool _isCircling;
    float _yDirection;
    Point _gravity;
    Spread _lifespan, _angle, _speed, _sourceX, _sourceY, _radialAcceleration, _tangentialAcceleration;
    Spread _startRadius, _finishRadius, _angularSpeed;
    LookSpread _start, _finish;

    std::minstd_rand _random;
    std::vector<Particle> _particles;
    render::Swarm _swarm;
    bool _isEmitting = true;
    float _elapsed = 0;
    /// Particles that are due but not yet out.
    float _owed = 0;
};

} // namespace platform
