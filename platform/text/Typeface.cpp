#include "platform/text/Typeface.hpp"

#include "platform/render/Surface.hpp"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::text {
namespace {

/// Large enough that rounding to whole pixels is lost in a measurement.
constexpr int rulerEmSize = 512;

/// Sizes are whole points, so at 9 dots to the inch they come in eighths of a pixel.
constexpr int brushDpi = 9;
constexpr float brushPointsPerPixel = 72.0f / brushDpi;

float inEms(int rulerPixels) {
    return float(rulerPixels) / rulerEmSize;
}

} // namespace

struct Typeface::Fonts {
    TTF_Font* ruler = nullptr;
    TTF_Font* brush = nullptr;
    int brushPoints = 0;
};

std::shared_ptr<Typeface> Typeface::open(const std::filesystem::path& file) {
    auto typeface = std::make_shared<Typeface>();
    Fonts& fonts = *typeface->_fonts;
    fonts.ruler = TTF_OpenFont(file.c_str(), rulerEmSize);
    fonts.brush = TTF_OpenFont(file.c_str(), rulerEmSize);
    if (!fonts.ruler || !fonts.brush)
        return nullptr;
    TTF_SetFontHinting(fonts.ruler, TTF_HINTING_NONE);
    TTF_SetFontHinting(fonts.brush, TTF_HINTING_LIGHT_SUBPIXEL);
    return typeface;
}

Typeface::Typeface() : _fonts(std::make_unique<Fonts>()) {
    TTF_Init();
}

Typeface::~Typeface() {
    TTF_CloseFont(_fonts->ruler);
    TTF_CloseFont(_fonts->brush);
    TTF_Quit();
}

float Typeface::widthOf(const std::string& line) const {
    int width = 0;
    TTF_SizeUTF8(_fonts->ruler, line.c_str(), &width, nullptr);
    return inEms(width);
}

float Typeface::lineHeight() const {
    return inEms(std::max(TTF_FontLineSkip(_fonts->ruler), TTF_FontHeight(_fonts->ruler)));
}

float Typeface::ascent() const {
    // The gap that a font wants between its lines is shared out above and below, so that a line sits mid-box.
    const float gap = lineHeight() - inEms(TTF_FontAscent(_fonts->ruler) - TTF_FontDescent(_fonts->ruler));
    return inEms(TTF_FontAscent(_fonts->ruler)) + gap / 2;
}

void Typeface::paint(const std::string& line, const Placement& placement, render::Pixels& picture) {
    const int points = std::max(1, int(std::lround(placement.emSize * brushPointsPerPixel)));
    if (std::exchange(_fonts->brushPoints, points) != points)
        TTF_SetFontSizeDPI(_fonts->brush, points, brushDpi, brushDpi);

    // In a shaded rendering each pixel's palette index is its coverage.
    const render::Surface ink(TTF_RenderUTF8_Shaded(_fonts->brush, line.c_str(), {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!ink)
        return;
    const int top = placement.baseline - TTF_FontAscent(_fonts->brush);
    for (int y = 0; y < ink->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(ink->pixels) + std::ptrdiff_t(y) * ink->pitch;
        for (int x = 0; x < ink->w; ++x) {
            if (row[x] == 0 || !picture.contains(placement.left + x, top + y))
                continue;
            render::Rgba& pixel = picture.at(placement.left + x, top + y);
            const std::uint8_t coverage = std::max(pixel.alpha, row[x]);
            pixel = {coverage, coverage, coverage, coverage};
        }
    }
}

} // namespace platform::text
