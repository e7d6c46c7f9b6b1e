/*
 * Lays text out once, in the constructor, and paints it on demand at a given scale. Lines are
 * broken by measured width, then stacked and aligned in the box, while the ink's bounds grow
 * around them; rasterising reuses those positions, so the breaks do not depend on the scale.
 */
#include "platform/text/Paragraph.hpp"

#include "platform/render/Transform.hpp"
#include "platform/text/LineBreaking.hpp"
#include "platform/text/Typeface.hpp"

#include <algorithm>
#include <cmath>

namespace platform::text {
namespace {

/// How far accents and flourishes may lean out of a line, in ems.
constexpr float overhang = 0.25f;
/// In content units; text given its own measured width must still fit.
constexpr float fitTolerance = 0.01f;

float shareOfSlack(TextAlign align) {
    return align == TextAlign::Left ? 0 : align == TextAlign::Centre ? 0.5f : 1;
}

} // namespace

Paragraph::Paragraph(std::shared_ptr<Typeface> typeface, const TextOptions& options)
    : _typeface(std::move(typeface)), _fontSize(options.fontSize), _size{options.width, options.height} {
    // Written as a negation so that a font size that is not a number is turned away too.
    if (!_typeface || !(_fontSize > 0))
        return;

    const auto widthOf = [&](const std::string& line) { return _typeface->widthOf(line) * _fontSize; };
    std::vector<std::string> lines = breakLines(options.text, [&](const std::string& line) {
        return options.width <= 0 || widthOf(line) <= options.width + fitTolerance;
    });
    std::vector<float> widths(lines.size());
    std::ranges::transform(lines, widths.begin(), widthOf);

    const float lineHeight = _typeface->lineHeight() * _fontSize;
    // A width of zero or less means no wrapping, and the box takes the widest line. The maximum
    // needs a non-empty list, which `breakLines` provides.
    if (options.width <= 0)
        _size.width = std::ranges::max(widths);
    if (options.height <= 0)
        _size.height = lineHeight * float(lines.size());

    for (std::size_t i = 0; i < lines.size(); ++i) {
        const float top = lineHeight * float(i);
        // A box that is too low drops the lines that mostly miss it, rather than cut through letters.
        if (i > 0 && top + lineHeight / 2 > _size.height)
            break;
        // A blank line has no ink but keeps its height, since `top` comes from the index.
        if (lines[i].empty())
            continue;
        const float left = (_size.width - widths[i]) * shareOfSlack(options.align);
        const Bounds box{left, top, left + widths[i], top + lineHeight};
        _inkBounds = render::united(_inkBounds, render::inflated(box, overhang * _fontSize));
        _lines.push_back({std::move(lines[i]), left, top + _typeface->ascent() * _fontSize});
    }
}

render::Pixels Paragraph::rasterise(float pixelsPerUnit) const {
    const Bounds ink = _inkBounds.value_or(Bounds{});
    const auto toPixels = [&](float units) { return int(std::lround(units * pixelsPerUnit)); };
    // The picture begins at the ink's corner, not the box's, hence the subtraction of `xMin` and
    // `yMin` below.
    render::Pixels picture(render::pixelsFor(ink.size(), pixelsPerUnit));
    for (const Line& line : _lines)
        _typeface->paint(
            line.text, {_fontSize * pixelsPerUnit, toPixels(line.left - ink.xMin), toPixels(line.baseline - ink.yMin)},
            picture);
    return picture;
}

} // namespace platform::text
