#pragma once

#include "game/stages/stage3/alley/Alley.hpp"

namespace game::alley {

inline constexpr StageFlag currentLight{stages::main, "currentLight"};
inline constexpr StageFlag lightFlickering{stages::main, "lightFlickering"};

/// Adds the neon sign to a stage that shows it. The chosen colour's tube flickers for a while, and then the sign says
/// whether that trade is open.
template <class Base>
class WithNeon : public Base {
public:
    using Base::Base;

protected:
    void showSteadyNeon() {
        darken();
        settle();
    }

    void flickerNeon() {
        darken();
        _isFlickering = true;
        this->after(flickerTime, [this] { settle(); });
        blink(true);
    }

private:
    static constexpr double flickerTime = 3000;

    void darken() {
        _colour = this->get(currentLight).text("red");
        this->set(currentLight, _colour);
        for (const std::string_view id : {"nowOpen", "nowClosed", "light"})
            this->lightAll(id, false);
        for (Prop* button : this->props("button"))
            Base::light(*button, (*button)["colour"] == _colour);
    }

    void settle() {
        _isFlickering = false;
        this->set(lightFlickering, false);
        for (Prop* notice : {&this->prop("nowOpen"), &this->prop("nowClosed")})
            Base::light(*notice, std::ranges::count((*notice)["colours"].list(), _colour) > 0);
    }

    void blink(bool isOn) {
        this->playOneOf("alley-lightFlicker", 5);
        Base::light(this->prop("light", "colour", _colour), isOn);
        // Named, so that a new flicker replaces the last blink of the one before.
        if (_isFlickering)
            this->stage->performWithDelay(
                this->random(100, 400), [this, isOn] { blink(!isOn); }, 1, "neonBlink");
    }

    Value _colour;
    bool _isFlickering = false;
};

} // namespace game::alley
