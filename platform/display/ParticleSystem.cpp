/*
 * Turns an emitter's parameters into moving particles, and those into the specks that are drawn.
 * Each step emits what is due, moves the particles, removes the expired ones and drops the cached
 * swarm, which swarm() rebuilds when next asked. Everything random about a particle is drawn once,
 * in spawn(), from one seeded generator. After that, its motion and look follow from its age and
 * the lengths of the steps.
 */
#include "platform/display/ParticleSystem.hpp"

#include "platform/base/Value.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

constexpr int mostParticles = 10'000;
// Keeps the divisions by a lifespan in step(), move() and swarm() away from zero.
constexpr float shortestLifespan = 0.001f;

} // namespace

ParticleSystem::ParticleSystem(const Value& parameters, std::uint32_t seed)
    : _capacity(std::size_t(std::clamp(parameters["maxParticles"].integer(), 0, mostParticles))),
      _duration(parameters["duration"].real()),
      _isCircling(parameters["emitterType"].integer() == 1),
      _yDirection(parameters["yCoordFlipped"].integer() == -1 ? -1 : 1),
      _gravity{parameters["gravityx"].real(), parameters["gravityy"].real()},
      _random(seed) {
    // spread("angle") reads "angle" and "angleVariance". Keys that break this pattern, such as
    // "radialAccelVariance", are read by hand below. The fallback is for the mean alone.
    const auto spread = [&](const std::string& key, float fallback = 0) {
        return Spread{parameters[key].real(fallback), parameters[key + "Variance"].real()};
    };
    _lifespan = spread("particleLifespan", 1);
    _angle = spread("angle");
    _speed = spread("speed");
    _sourceX = {0, parameters["sourcePositionVariancex"].real()};
    _sourceY = {0, parameters["sourcePositionVariancey"].real()};
    _radialAcceleration = {parameters["radialAcceleration"].real(), parameters["radialAccelVariance"].real()};
    _tangentialAcceleration = {parameters["tangentialAcceleration"].real(),
                               parameters["tangentialAccelVariance"].real()};
    _startRadius = spread("maxRadius");
    _finishRadius = spread("minRadius");
    _angularSpeed = spread("rotatePerSecond");

    // Here the variance goes before the channel: "startColorRed" pairs with
    // "startColorVarianceRed".
    const auto colour = [&](const std::string& prefix) {
        const auto channel = [&](const char* name) {
            return Spread{parameters[prefix + name].real(1), parameters[prefix + "Variance" + name].real()};
        };
        return std::array{channel("Red"), channel("Green"), channel("Blue"), channel("Alpha")};
    };
    _start = {spread("startParticleSize"), spread("rotationStart"), colour("startColor")};
    _finish = {spread("finishParticleSize", _start.size.mean), spread("rotationEnd"), colour("finishColor")};
}

void ParticleSystem::start() {
    if (!std::exchange(_isEmitting, true))
        _elapsed = 0;
}

void ParticleSystem::step(float seconds) {
    const bool hadParticles = !_particles.empty();
    if (_isEmitting) {
        // At this rate the first particle dies just as the last comes out.
        _owed += seconds * float(_capacity) / std::max(_lifespan.mean, shortestLifespan);
        // With a capacity of 100 and a mean lifespan of 2, a step of 0.1 seconds adds 5 to the
        // debt. A fraction below one waits for a later step.
        for (; _owed >= 1 && _particles.size() < _capacity; --_owed)
            _particles.push_back(spawn());
        // While the system is full the debt would keep growing, and would come out as a burst once
        // particles die. At most one particle is carried over.
        _owed = std::min(_owed, 1.0f);
        _elapsed += seconds;
        // Tested after emitting, so the step that crosses the end of the duration still emits in
        // full.
        _isEmitting = _duration <= 0 || _elapsed < _duration;
    }
    for (Particle& particle : _particles)
        move(particle, seconds);
    // Removal comes after the move, so that the share of life used in swarm() stays below 1.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifespan; });
    // The death of the last particle is a change too, hence the look at the state before the step.
    // A system that stays empty keeps its swarm.
    if (hadParticles || !_particles.empty())
        _swarm.reset();
}

const render::Swarm& ParticleSystem::swarm() {
    if (_swarm)
        return _swarm;
    std::vector<render::Speck> specks;
    specks.reserve(_particles.size());
    for (const Particle& particle : _particles) {
        const float share = particle.age / particle.lifespan;
        const render::Speck& start = particle.start;
        const render::Speck& finish = particle.finish;
        // The flip is applied only here, so the simulation, gravity included, runs in unflipped
        // coordinates.
        specks.push_back({{particle.position.x, particle.position.y * _yDirection},
                          std::lerp(start.size, finish.size, share),
                          std::lerp(start.rotation, finish.rotation, share),
                          render::mix(start.colour, finish.colour, share)});
    }
    // A new vector each time, so whoever still holds the previous swarm sees it unchanged.
    return _swarm = std::make_shared<const std::vector<render::Speck>>(std::move(specks));
}

float ParticleSystem::draw(Spread spread) {
    return spread.mean + spread.variance * std::uniform_real_distribution(-1.0f, 1.0f)(_random);
}

render::Speck ParticleSystem::draw(const LookSpread& look) {
    const auto& [red, green, blue, alpha] = look.colour;
    // A variance larger than the mean could otherwise give a negative size.
    return {
        {}, std::max(draw(look.size), 0.0f), draw(look.rotation), {draw(red), draw(green), draw(blue), draw(alpha)}};
}

// The draws run in the order written, so reordering or adding one changes what a given seed
// produces.
ParticleSystem::Particle ParticleSystem::spawn() {
    const float angle = draw(_angle);
    return {.lifespan = std::max(draw(_lifespan), shortestLifespan),
            .start = draw(_start),
            .finish = draw(_finish),
            .position = {draw(_sourceX), draw(_sourceY)},
            .velocity = render::directionOf(angle) * draw(_speed),
            .radialAcceleration = draw(_radialAcceleration),
            .tangentialAcceleration = draw(_tangentialAcceleration),
            .angle = angle,
            .angularSpeed = draw(_angularSpeed),
            .startRadius = draw(_startRadius),
            .finishRadius = draw(_finishRadius)};
}

void ParticleSystem::move(Particle& particle, float seconds) const {
    particle.age += seconds;
    if (_isCircling) {
        // Worked out from the age alone, so the position drawn from the source and the velocity
        // play no part in circling.
        const float radius = std::lerp(particle.startRadius, particle.finishRadius, particle.age / particle.lifespan);
        particle.position = render::directionOf(particle.angle + particle.angularSpeed * particle.age) * radius;
        return;
    }
    const float distance = render::length(particle.position);
    // A particle exactly on the origin has no outward direction, and gets neither radial nor
    // tangential acceleration in this step.
    const Point outwards = distance > 0 ? particle.position / distance : Point{};
    const Point sideways{-outwards.y, outwards.x};
    particle.velocity +=
        (_gravity + outwards * particle.radialAcceleration + sideways * particle.tangentialAcceleration) * seconds;
    // Uses the velocity just updated; moving first would give a different path.
    particle.position += particle.velocity * seconds;
}

} // namespace platform
