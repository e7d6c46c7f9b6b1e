#pragma once

#include "mivra/ui/Control.hpp"

namespace mivra::ui {

struct ScrollBarParams {
    std::string id = {};
    /// On top of everything when there is none.
    platform::Group* parent = nullptr;
    float width = 0;
    float height = 0;
    float x = 0;
    float y = 0;
    float alpha = 1;
    bool isVisible = true;
    /// A drag reports from 0 at the top to -1 at the bottom.
    std::function<void(float value)> onMove = {};
};

/// An upright scroll bar. The magnitude of its value places the thumb: 0 at the top, 1 at the bottom.
class ScrollBar final : public Control {
public:
    ScrollBar(platform::Display& display, const Context& context, ScrollBarParams params);

    void set(float value);
    std::optional<float> get() const { return _value; }

    /// True when the event is the bar's.
    bool input(const PointerEvent& event);

private:
    std::function<void(float)> _onMove;
    Handle<platform::Rect> _slider;
    std::optional<float> _value;
};

ScrollBar& newScrollBar(const Context& context, ScrollBarParams params);

} // namespace mivra::ui
