#include "game/stages/stage3/bar/Bar.hpp"

namespace game::bar {
namespace {

/// The five notes on the mirror, each in either octave. A pointer drawn across the keys sounds them all.
class Piano final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    static constexpr int keysPerOctave = 7;
    /// In frames: so that the click which led here plays nothing, and a trembling hand does not stutter.
    static constexpr int silenceOnArrival = 20;
    static constexpr int shortestRepeat = 5;

    void build() override {
        onClick("piano", [this] { say("|'Anyone Can Play! Book One.' Let's hope so.|"); });
    }

    void onUpdate(float) override { ++_frames; }

    void onStageTouch(const mivra::PointerEvent& event) override {
        if (_frames < silenceOnArrival)
            return;
        const bool isDown =
            event.phase == mivra::ButtonState::JustPressed || event.phase == mivra::ButtonState::Pressed;
        for (Prop* key : props("key")) {
            if (!isDown || !key->positionInBounds(event.position))
                light(*key, false);
            else if (!isLit(*key) && _frames >= _readyAt[key->index()])
                strike(*key);
        }
    }

    void strike(Prop& key) {
        _readyAt[key.index()] = _frames + shortestRepeat;
        light(key);
        play(fmt::format("bar-piano-{}", key.index()));
        // The keyboard's last key begins a third octave, and is no part of the tune.
        const int note = key.index() > keysPerOctave ? key.index() - keysPerOctave : key.index();
        if (!isSet(tunePlayed) && _tune.enter(note)) {
            set(tunePlayed);
            revealStage(stages::mirror);
        }
    }

    RollingInput _tune{5, 2, 1, 6, 3};
    int _frames = 0;
    std::map<int, int> _readyAt;
};

class Mirror final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        hideIf(!isSet(tunePlayed), {"hatch", "chip"});
        hideIf(isSet(leftChipPlaced), {"chip"});
        hideIf(wasPickedUp("magnetKey"), {"mazeKey"});
    }
};

} // namespace

void addPiano(ScriptRegistry& scripts) {
    scripts.add<Piano>(stages::piano, stages::main);
    scripts.add<Mirror>(stages::mirror, stages::main);
}

} // namespace game::bar
