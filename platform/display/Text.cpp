/*
 * Lays text out as a paragraph and draws it from a texture rasterised near the density it is seen
 * at. A change of text, font or size makes a new paragraph and drops the texture; the next paint
 * chooses a density and makes another. A texture that is kept at a slightly different density is
 * scaled to cover the same area.
 */
#include "platform/display/Text.hpp"

#include "platform/display/Display.hpp"
#include "platform/display/DisplayServices.hpp"
#include "platform/render/Canvas.hpp"
#include "platform/render/Texture.hpp"
#include "platform/text/Paragraph.hpp"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform {
namespace {

/// How far the scale may drift, either way, before text is rasterised anew: once it rests, and while it changes.
constexpr float restingDrift = 1.0005f;
constexpr float movingDrift = 1.5f;
/// Pixels per content unit, below which text is only ever shrunk.
constexpr float leastDensity = 0.5f;

} // namespace

TextAlign textAlignNamed(std::string_view name) {
    return name == "center" ? TextAlign::Centre : name == "right" ? TextAlign::Right : TextAlign::Left;
}

Text::Text(Display& display, TextOptions options) : Shape(display), _options(std::move(options)) {
    if (display.textFilter)
        _options.text = display.textFilter(_options.text);
    layOut();
}

void Text::setText(std::string_view text) {
    if (text == _options.text)
        return;
    _options.text = text;
    layOut();
}

void Text::setFontSize(float fontSize) {
    if (std::exchange(_options.fontSize, fontSize) != fontSize)
        layOut();
}

void Text::setFont(std::string_view font) {
    if (font == _options.font)
        return;
    _options.font = font;
    layOut();
}

Size Text::size() const {
    return _paragraph->size();
}

void Text::layOut() {
    _paragraph = std::make_shared<const text::Paragraph>(services().fonts.find(_options.font), _options);
    // `chooseDensity` compares densities alone, so a texture left here could go on showing the old
    // paragraph.
    _texture.reset();
}

void Text::paint(render::Canvas& canvas, const render::Pen& pen) {
    const std::optional<Bounds> ink = _paragraph->inkBounds();
    if (!ink)
        return;
    const Point scale = pen.transform.scale();
    const float mostDensity = render::maxImageSide / std::max(ink->width(), ink->height());
    // The upper limit is applied last, so a very long text may fall below `leastDensity` to keep
    // its longer side within the largest image.
    chooseDensity(std::fmin(std::fmax(canvas.pixelsPerUnit * std::max(scale.x, scale.y), leastDensity), mostDensity));

    const Point corner{ink->xMin - width() / 2, ink->yMin - height() / 2};
    // The box comes from the texture's whole pixels, not from the ink, so that rounding does not
    // stretch the picture: 101 pixels at density 2 cover 50.5 units.
    const Size drawn = render::boundsOf(_texture->size).size() * (1 / _density);
    const render::Box box{{corner.x, corner.y, corner.x + drawn.width, corner.y + drawn.height}};
    paintInside(canvas, pen, {.figure = box, .fill = {_texture}});
}

void Text::chooseDensity(float wanted) {
    // The same wish twice running counts as rest. From density 1, a first wish for 1.4 keeps the
    // texture; a second one rasterises anew.
    const float allowed = std::exchange(_wantedDensity, wanted) == wanted ? restingDrift : movingDrift;
    if (_texture && wanted < _density * allowed && _density < wanted * allowed)
        return;
    _density = wanted;
    const PixelSize pixels = render::pixelsFor(_paragraph->inkBounds()->size(), wanted);
    // The function shares the paragraph and does not hold `this`, so it still works after the text
    // has changed or gone.
    _texture = render::Texture::make(pixels, [paragraph = _paragraph, wanted] {
        return std::make_shared<const render::Pixels>(paragraph->rasterise(wanted));
    });
}

} // namespace platform
