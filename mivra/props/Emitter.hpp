#pragma once

#include "mivra/props/Prop.hpp"

namespace mivra::props {

/// Starts and stops a particle emitter, and remembers which it did even while there is none.
class EmitterSwitch {
public:
    void start() { set(State::Running); }
    void stop() { set(State::Stopped); }
    void pause() { set(State::Paused); }
    bool isStopped() const { return _state == State::Stopped; }
    bool isPaused() const { return _state == State::Paused; }

    /// Takes charge of a new emitter, and brings it to the state of the last.
    void connect(platform::DisplayObject* emitter);

private:
    enum class State { Running, Paused, Stopped };

    void set(State state);

    Handle<platform::DisplayObject> _emitter;
    State _state = State::Running;
};

/// Particles. They stay in photographs.
class Emitter final : public Prop, public EmitterSwitch {
public:
    using Prop::Prop;

private:
    platform::DisplayObject* initVisual(Value& definition) override;
    void onPhoto(bool) override {}
    void onModeFilterRefreshed() override;
};

} // namespace mivra::props
