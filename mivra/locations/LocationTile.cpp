/*
 * Builds one tile of the map: a frame, a highlight border over it and, for an unlocked location,
 * its picture, text and badge. The unlock state is read once, in the constructor, so a tile does
 * not follow later changes; MapScreen makes new tiles whenever it refreshes. Pressing and
 * disabling are only flags here, which MapScreen acts on.
 */
#include "mivra/locations/LocationTile.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/locations/Locations.hpp"
#include "mivra/managers/Fonts.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/display/Text.hpp"

namespace mivra {

namespace {

constexpr float textSize = 14;
constexpr float textWidthShare = 0.45f;
constexpr float textDrop = 10;
constexpr float selectedOutline = 5;

platform::Path picture(std::string_view name) {
    return "game/images/locations/" + std::string(name);
}

} // namespace

LocationTile::LocationTile(platform::Display& display, const Context& context, const Location& location,
                           const Style& style)
    : Group(display), Context(context) {
    _frame = add<platform::Rect>(style.frame);
    _border = add<platform::Image>(picture("over.png"), style.frame);
    // The border's visibility is itself the highlighted state, so it has to start hidden.
    unhighlight();

    // A locked tile never gets a _locationID, so choosing it leads nowhere, whichever way it was
    // chosen.
    if (mivra.locations->isLocationUnlocked(location.id)) {
        reveal(location, style);
    } else {
        disable();
        if (Brondel.Settings.get("locationsDisplayUnknownLocationsEnabled"))
            _frame->setFill(picture("unknown.png"));
        else
            _frame->fillColour.a = 0;
    }
    mivra.applyModeFilter(*_frame);
}

void LocationTile::setSelected(bool isSelected) {
    _frame->strokeWidth = isSelected ? selectedOutline : 1;
}

void LocationTile::reveal(const Location& location, const Style& style) {
    _locationID = location.id;
    if (location.thumbnail.empty())
        _frame->fillColour = Colour::grey(0, 0.75f);
    else
        _frame->setFill(picture(location.thumbnail));

    auto& text = add<platform::Text>(platform::TextOptions{.text = location.message,
                                                           .font = mivra.fonts->get(style.font),
                                                           .fontSize = textSize,
                                                           .width = style.frame.width * textWidthShare});
    // With a frame 360 wide, the text is 162 wide and sits at x = 90, in the right half.
    text.setPosition({style.frame.width / 4, textDrop});
    if (Brondel.Settings.get("accessibilityOpenDyslexicFontEnabled"))
        text.setScale(dyslexicTextScale);

    // The current location is never marked as new, even if its main stage has not been visited.
    if (mivra.locations->currentlyInLocation(location.id))
        addBadge("current.png", style);
    else if (!mivra.theatre->hasStageBeenVisited(location.stage))
        addBadge("new.png", style);
}

void LocationTile::addBadge(std::string_view name, const Style& style) {
    auto& badge = add<platform::Image>(picture(name), style.badge);
    // Positions count from the frame's centre. A badge of 24 by 24 in a frame of 360 by 120 lands
    // at (168, -48), touching the right and top edges from inside.
    badge.setPosition({(style.frame.width - style.badge.width) / 2, (style.badge.height - style.frame.height) / 2});
    mivra.applyModeFilter(badge);
}

} // namespace mivra
