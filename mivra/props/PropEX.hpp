#pragma once

#include "mivra/props/Emitter.hpp"
#include "mivra/props/FramePlayer.hpp"
#include "mivra/props/States.hpp"

namespace mivra {

/// A plainer prop that is one class for seven types of visual: no sprite, text field or video, and no body.
///
/// Its states are whole visuals of any of those types, and its offset grows with the stage's scale. No definition
/// selects it; a script makes one with `create` and hands it to `Stage::insertProp`.
class PropEX final : public Prop {
public:
    PropEX(Stage& stage, Value definition, std::string baseDir);
    static PropEX& create(Stage& stage, Value definition, std::string baseDir = "game");

    /// Each is null unless the prop is of that type, or has a state that is.
    FramePlayer* animation() { return _animation ? &*_animation : nullptr; }
    props::EmitterSwitch* emitter() { return _emitter ? &*_emitter : nullptr; }

    void setState(std::string_view name);
    const std::string& getState() const { return _state; }
    const props::States::Objects& getStates() const { return _states; }

private:
    struct PlainPlayer final : FramePlayer {
        explicit PlainPlayer(Prop& prop) : FramePlayer(prop, Style::Plain) {}
        using FramePlayer::advance;
        using FramePlayer::loadFrames;
    };

    platform::DisplayObject* initVisual(Value& definition) override;
    platform::DisplayObject* makeVisual(Value& definition);
    platform::DisplayObject* makeTexture(Value& definition);
    platform::DisplayObject* makeStates(Value& definition);
    void dressVisual(Value&) override {}
    void animate(std::int64_t frames) override;
    void pickUp(const std::string& itemID, bool) override;
    std::string describeState() const override { return _state; }
    void onModeFilterRefreshed() override {}

    std::optional<PlainPlayer> _animation;
    std::optional<props::EmitterSwitch> _emitter;
    props::States::Objects _states;
    std::string _state;
};

} // namespace mivra
