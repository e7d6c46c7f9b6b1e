#pragma once

#include "mivra/frontend/elements/Label.hpp"
#include "mivra/frontend/elements/SliderRange.hpp"

namespace mivra::menu {

/// A box between two arrows, which shows a number as a bar and an entry of a list as its text or colour. Its origin
/// is the middle of the right arrow.
class Slider final : public Element {
public:
    struct Params {
        std::string id = {};
        /// The height.
        float size = 10;
        Value value = {};
        SliderRange range = {};
        Font font = {};
        Listener listener = {};
    };

    Slider(platform::Display& display, Screen& screen, Params params);

    void setValue(const Value& value, bool silent = false);
    const Value& getValue() const { return _value; }

    void update(float dt) override;
    bool input(const PointerEvent& event) override;
    void endPress() override;

private:
    struct Arrow {
        int direction;
        platform::Shape& outline;
        /// Shown while the arrow is pressed.
        platform::Shape& marker;
    };

    Arrow addArrow(int direction, float size);
    void beginPress(Point position);
    void continuePress(const PointerEvent& event);
    void refreshModeFilter() override { showValue(); }
    void showValue();
    std::string valueText() const;

    SliderRange _range;
    Value _value;
    platform::Rect& _bar;
    platform::Rect& _box;
    platform::Text& _text;
    Arrow _incrementer;
    Arrow _decrementer;
    bool _isPressed = false;
    Arrow* _pressedArrow = nullptr;
};

} // namespace mivra::menu
