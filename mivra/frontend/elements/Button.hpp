#pragma once

#include "mivra/frontend/elements/Label.hpp"

namespace mivra::menu {

/// A caption that lights up under the pointer. A release over it counts, wherever the press began.
class Button final : public Element {
public:
    struct Params {
        std::string id = {};
        LabelParams label = {};
        /// What the area that can be pressed has more than the caption.
        Size buffer = {};
        /// Of the caption within that area.
        Point offset = {};
        Listener listener = {};
    };

    /// A button for a column that is aligned on the left.
    static Params leftAligned(std::string id, std::string caption, Font font, std::function<void()> action);

    Button(platform::Display& display, Screen& screen, Params params);

    void update(float dt) override;
    bool input(const PointerEvent& event) override;
    void press();
    void release();

    /// The text is already translated.
    void setText(std::string_view text);
    Size size() const override { return _back.size(); }
    void placeLeft(float left, float centreY) { setPosition({left + width() / 2, centreY}); }
    float right() const { return x + width() / 2; }

private:
    void fitToCaption();

    platform::Rect& _back;
    platform::Text& _caption;
    Size _buffer;
    Point _offset;
    bool _isPressed = false;
};

} // namespace mivra::menu
