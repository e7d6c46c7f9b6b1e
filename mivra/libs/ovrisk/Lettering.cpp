/*
 * Builds a title with a row of separate subtitle letters below it, each with a shadow, and
 * schedules their ways in and out. The constructor sets the resting places that `slideIn` leads
 * to. Both slides stagger the letters by a growing delay and return a time derived from it, for
 * the caller to wait on.
 */
#include "mivra/libs/ovrisk/Lettering.hpp"

#include "platform/display/Display.hpp"
#include "platform/display/Text.hpp"
#include "platform/time/Scheduler.hpp"

namespace ovrisk {

namespace {

using platform::easing::inOutQuad;

constexpr float letterShare = 0.2f;
constexpr double titleTime = 500;
constexpr double letterTime = 250;
constexpr double lettersInDelay = 750;
// Shorter than `letterTime`, so neighbouring letters overlap in their movement.
constexpr double letterInStagger = 150;
constexpr double letterOutStagger = 100;

platform::Group& addText(platform::Group& parent, const Params& params, const std::string& text,
                         const std::string& font, float fontSize) {
    // Only fonts under "ovrisk/" get the library's folder in front; other names are used as given.
    // The lambda below refers to `options`, so it must run before this function returns.
    const platform::TextOptions options{
        .text = text, .font = font.starts_with("ovrisk/") ? "mivra/libs/" + font : font, .fontSize = fontSize};
    return addShadowed(
        parent, params.colours.primary, params.colours.secondary,
        Point{0.5f, 1} * params.shadowHeight, [&](platform::Group & pair) -> auto& {
            return pair.add<platform::Text>(options);
        });
}

} // namespace

Lettering::Lettering(platform::Display& display, const Params& params) : Group(display) {
    const Params::Text& text = params.text;
    _title = addText(*this, params, text.title, text.primaryFont, text.fontSize);
    // Has to be set before `place` is worked out from it.
    _title->y = 0.15f * display.contentHeight() + 10;

    // Centres the row on x = 0: three letters with a gap of 40 stand at -40, 0 and 40. The size
    // becomes a float before 1 is taken off, since an unsigned 0 would wrap round.
    Point place{-text.subtitleGap * (float(text.subtitle.size()) - 1) / 2, _title->y + _title->height() / 2};
    for (const std::string& letter : text.subtitle) {
        _letters.emplace_back(addText(*this, params, letter, text.secondaryFont, text.fontSize * letterShare));
        _letters.back()->setPosition(place);
        place.x += text.subtitleGap;
    }
}

/// The unit of the ways in and out. A window with more pixels has the text travel further, and so faster.
float Lettering::reach() const {
    const platform::PixelSize pixels = display().pixelSize();
    return std::max(float(std::min(pixels.width, pixels.height)), display().contentWidth());
}

double Lettering::slideIn(platform::Scheduler& scheduler) {
    scheduler.from(*_title, {.time = titleTime, .transition = inOutQuad, .x = -1.1f * display().contentWidth()});
    double delay = lettersInDelay;
    for (const auto& letter : _letters) {
        // Added before use, so the first letter starts at 900, after the title's 500. Three
        // letters start at 900, 1050 and 1200, and 1450 is returned.
        delay += letterInStagger;
        scheduler.from(*letter, {.time = letterTime, .delay = delay, .transition = inOutQuad, .x = 0.7f * reach()});
    }
    return delay + letterTime;
}

double Lettering::slideOut(platform::Scheduler& scheduler) {
    scheduler.to(*_title,
                 {.time = titleTime, .transition = inOutQuad, .x = 1.6f * reach() - display().contentCentre().x});
    // One step below zero, so that the first letter leaves at 0 together with the title. Five
    // letters end at 400 + 250 = 650.
    double delay = -letterOutStagger;
    for (const auto& letter : _letters) {
        delay += letterOutStagger;
        scheduler.to(
            *letter,
            {.time = letterTime, .delay = delay, .transition = inOutQuad, .x = -0.4f * reach(), .alpha = faint});
    }
    // Without letters `delay` is still negative, so the title's time stands in.
    return _letters.empty() ? titleTime : delay + letterTime;
}

} // namespace ovrisk
