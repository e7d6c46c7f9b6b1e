#pragma once

#include "mivra/frontend/Element.hpp"
#include "platform/display/Text.hpp"

namespace mivra::menu {

using platform::TextAlign;

struct LabelParams {
    /// Translated as the label is made.
    std::string text = {};
    Font font = {};
    /// Lines wrap at the width. 0 stands for the text's own size.
    float width = 0;
    float height = 0;
    TextAlign align = TextAlign::Left;
    /// The style's text colour unless given.
    std::optional<Colour> colour = {};
};

platform::Text& addText(platform::Group& parent, const LabelParams& params);

/// Plain text that follows the colour mode.
class Label final : public Element {
public:
    using Params = LabelParams;

    Label(platform::Display& display, Screen& screen, const Params& params);

    void setText(std::string_view text) { _text.setText(text); }
    void placeTopLeft(Point corner) { setPosition(corner + Point{width(), height()} / 2); }
    float bottom() const { return y + height() / 2; }

private:
    void refreshModeFilter() override;

    platform::Text& _text;
    Colour _colour;
};

} // namespace mivra::menu
