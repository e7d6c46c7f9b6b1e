#pragma once

#include "platform/display/Text.hpp"
#include "platform/render/Pixels.hpp"

namespace platform::text {

class Typeface;

/// Text broken into lines, in content units from the top left of its box.
class Paragraph {
public:
    /// Without a typeface it has no lines.
    Paragraph(std::shared_ptr<Typeface> typeface, const TextOptions& options);

    Size size() const { return _size; }
    /// A box around all the ink, which may lean out of the paragraph's own. Nothing for blank text.
    std::optional<Bounds> inkBounds() const { return _inkBounds; }
    /// The ink in white, from the corner of its box.
    render::Pixels rasterise(float pixelsPerUnit) const;

private:
    struct Line {
        std::string text;
        float left = 0;
        float baseline = 0;
    };

    std::shared_ptr<Typeface> _typeface;
    float _fontSize;
    std::vector<Line> _lines;
    Size _size;
    std::optional<Bounds> _inkBounds;
};

} // namespace platform::text
