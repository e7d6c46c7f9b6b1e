/*
 * Lays the configured credits out as one column in a scroll view and moves it a little on each
 * update. build() goes through the items once, starting a heading whenever the category changes,
 * and remembers where the list began. onShow returns the list to that place, and onUpdate either
 * drifts it or follows the wheel.
 */
#include "mivra/frontend/screens/CreditsScreen.hpp"

#include "mivra/frontend/elements/Label.hpp"
#include "mivra/frontend/elements/ScrollView.hpp"
#include "mivra/libs/utilities/Utilities.hpp"
#include "mivra/ui/Scrolling.hpp"
#include "platform/display/Display.hpp"

namespace mivra::menu {

namespace {

constexpr float wideColumn = 280;
constexpr float narrowColumn = 210;
constexpr float headingOutdent = 15;
constexpr float groupGap = 16;
constexpr float lineGap = 3;

} // namespace

void CreditsScreen::build() {
    Page::build();
    _list = newElement<ScrollView>();
    _list->x = engine.display.contentCentre().x;
    _startY = _list->y;

    const Font font = style().font("credit", 0.65f);
    // A centre at 480 gives 360, enough for the wide column; a centre at 320 gives 240, which is
    // under 280, so the narrow one is used.
    const float width = 0.75f * _list->x < wideColumn ? narrowColumn : wideColumn;
    float top = 0;
    const auto addLine = [&](const LabelParams& params, float outdent) {
        auto& line = newElement<Label>(params);
        line.placeTopLeft({-width / 2 - outdent, top});
        top = line.bottom() + lineGap;
        _list->addRow(line);
    };

    // Unset differs even from an empty category, so the first item gets a heading in every case.
    // Items of one category must stand together in the config, or the heading is repeated.
    std::optional<std::string> group;
    for (const Value& item : _config["items"].list()) {
        if (const std::string category = item["category"].text(); category != group) {
            // The gap adds to the 3 already left under the last line, so groups are 19 apart. The
            // first group gets none.
            top += group ? groupGap : 0;
            group = category;
            addLine({.text = brondel::Utilities::toUpper(item["title"].text(category)),
                     .font = font * 1.1f,
                     .width = width,
                     .colour = style().getColours().primary},
                    headingOutdent);
        }
        addLine({.text = item["name"].text(), .font = font, .width = width}, 0);
    }
}

void CreditsScreen::onShow(const Value&) {
    _list->y = _startY;
}

void CreditsScreen::onUpdate() {
    Page::onUpdate();
    const float wheel = ui::wheelScroll(*this);
    if (wheel != 0)
        _list->manuallyScrolling = true;
    // The speed is a distance per update, not per second.
    _list->y = _list->clamp(_list->y + (_list->manuallyScrolling ? wheel : -_config["scrollSpeed"].real(0.25f)));
}

} // namespace mivra::menu
