/*
 * Draws one save slot as a picture with a text strip along its top and bottom and a border around
 * it. The parts are made once in the constructor. refresh() fills in the picture, the save time
 * and the play time, and has to be called again when the slot's data changes. update() sets only
 * the border, from the highlight and the current slot.
 */
#include "mivra/frontend/screens/SlotTile.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/flags/Flags.hpp"
#include "mivra/managers/Language.hpp"
#include "mivra/ui/Overlays.hpp"
#include "platform/files/Files.hpp"
#include "platform/time/Clock.hpp"

#include <fmt/core.h>

#include <algorithm>

namespace mivra::menu {

namespace {

/// As a share of the tile's height.
constexpr float textSize = 0.11f;
constexpr float restingBorderOpacity = 0.4f;

/// Flags may come from a download, so a number is bounded before it is converted.
std::int64_t wholeSeconds(double seconds) {
    return std::int64_t(std::clamp(seconds, 0.0, 1e11));
}

} // namespace

// addStrip() reads the size of _picture, so _picture must stay declared before _header and
// _footer: members are initialised in the order of their declaration.
SlotTile::SlotTile(platform::Display& display, Screen& screen, const Params& params)
    : Element(display, screen, Kind::Image),
      _slot(params.slot),
      _picture(add<platform::Rect>(params.size)),
      _header(addStrip(-1)),
      _footer(addStrip(1)),
      _border(add<platform::Rect>(params.size)) {
    _footer.alpha = 0.85f;
    _border.fillColour.a = 0;
    _border.strokeWidth = 1;
    registerPointOfInterest(_border, "slot-" + std::to_string(_slot));
}

/// A text on a dark bar along the top edge (-1) or the bottom edge (1).
platform::Text& SlotTile::addStrip(float edge) {
    const Size tile = _picture.size();
    Font font = style().font("screenText");
    font.size = textSize * tile.height * (style().isDyslexic() ? 0.75f : 1);
    auto& bar = add<platform::Rect>(Size{tile.width, 1.7f * textSize * tile.height});
    bar.fillColour = Colour::grey(0, 0.9f);
    platform::Text& text = addText(*this, {.font = font});
    // On a tile 100 high the bar is 18.7 high and its centre lies 40.65 above or below the tile's,
    // so its outer edge meets the tile's edge.
    bar.y = text.y = edge * (tile.height - bar.height()) / 2;
    return text;
}

void SlotTile::refresh() {
    const std::optional<std::string> image = mivra.getSlotImage(_slot);
    // A slot can name an image whose file is gone. It is then shown black, like a slot without an
    // image.
    const bool hasImage = image && engine.files.exists(platform::Path::document(*image));
    _picture.setFill(hasImage ? platform::Paint(platform::Path::document(*image)) : platform::Paint());
    _picture.fillColour = Colour::grey(hasImage ? 1 : 0);
    mivra.applyModeFilter(_picture, true);

    const Value lastSave = mivra.flags->get("game-lastSave", _slot);
    _header.setText(lastSave ? platform::formatDate("%d/%m/%y - %X", wholeSeconds(lastSave.number()))
                             : mivra.language->translate("|Empty Slot|"));
    _footer.setText(formatPlayTime(mivra.flags->get("game-playTime", _slot).number()));
    _header.fillColour = _footer.fillColour = style().ink();
}

void SlotTile::update(float) {
    // The current slot keeps the slot colour while the highlight is elsewhere, but only the
    // highlight thickens the border.
    const bool isLit = isHighlighted() || _slot == mivra.getCurrentSlotIndex();
    _border.strokeColour =
        isLit ? ui::inColourMode(*this, style().getColours().slot) : style().ink().withAlpha(restingBorderOpacity);
    _border.strokeWidth = isHighlighted() ? 2 : 1;
}

std::string SlotTile::formatPlayTime(double frames) {
    const std::int64_t seconds = wholeSeconds(frames / platform::framesPerSecond);
    // The hours are not wrapped: 90061 seconds give "25:01:01".
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

} // namespace mivra::menu
