#pragma once

#include "platform/display/Shapes.hpp"

namespace platform {

namespace text {
class Paragraph;
}

enum class TextAlign { Left, Centre, Right };

/// "left", "center" or "right"; anything else is left.
TextAlign textAlignNamed(std::string_view name);

struct TextOptions {
    std::string text = {};
    /// A font file among the resources; the system font when empty or missing.
    std::string font = {};
    float fontSize = 12;
    /// Lines wrap at this width, which is then the object's; 0 for no wrapping.
    float width = 0;
    /// The object's height; 0 for that of the lines.
    float height = 0;
    TextAlign align = TextAlign::Left;
};

/// UTF-8 text in the fill colour, sharp at the window's resolution. Setting what it already has costs nothing.
class Text final : public Shape {
public:
    Text(Display& display, TextOptions options);

    const TextOptions& options() const { return _options; }
    const std::string& text() const { return options().text; }
    float fontSize() const { return options().fontSize; }
    void setText(std::string_view text);
    void setFontSize(float fontSize);
    void setFont(std::string_view font);

    Size size() const override;

private:
    void paint(render::Canvas& canvas, const render::Pen& pen) override;
    void layOut();
    void chooseDensity(float wanted);

    TextOptions _options;
    std::shared_ptr<const text::Paragraph> _paragraph;
    TexturePtr _texture;
    /// Pixels per unit: that of the texture, and what the last drawing would have liked.
    float _density = 0;
    float _wantedDensity = 0;
};

} // namespace platform
