/*
 * Builds an album tile from paper, pictures, frame, buttons and imprints, and keeps the pictures
 * loaded only while the tile is in range. Each update checks the position, then starts the loads
 * or drops everything, and finally shows the pictures once all loads are ready. The flag
 * _isDeveloped makes starting and dropping happen once per change, however often update runs. The
 * buttons hand their work on to the album's canvas, a popup or the print functions.
 */
#include "mivra/photoAlbum/PhotoThumbnail.hpp"

#include "mivra/camera/Camera.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/locations/Locations.hpp"
#include "mivra/managers/Language.hpp"
#include "mivra/photoAlbum/PhotoAlbum.hpp"
#include "mivra/photoAlbum/Prints.hpp"
#include "mivra/ui/Button.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/base/Log.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/display/ThumbnailLoad.hpp"

#include <algorithm>

namespace mivra {

namespace {

/// From the picture's edge to a button's centre, in button sides.
constexpr float buttonInset = 0.6f;
constexpr float buttonAlpha = 0.75f;
constexpr float dyslexicTextScale = 0.85f;
constexpr int answerYes = 2;

} // namespace

PhotoThumbnail::PhotoThumbnail(platform::Display& display, const Context& context, PhotoID photoID, Size size)
    : Group(display), Context(context), photoID(photoID), _size(size) {
    prints::addPaper(context, *this, size);
    // Children go in from back to front. This group is still empty, but its place above the paper
    // and beneath the frame and buttons is kept for the pictures that arrive later.
    _pictures = add<platform::Group>();
    auto& frame = add<platform::Rect>(size);
    frame.fillColour.a = 0;
    frame.strokeColour = prints::frameColour;
    frame.strokeWidth = 1;

    addButton("edit", "edit", 1, [this] { edit(); });
    addButton("delete", "delete", -1, [this] { askToDelete(); });
    addButton("pop", "popout", 0, [context, photoID] { prints::popOut(context, photoID); });
    addImprints();
}

// Defined here because destroying _loads needs the complete ThumbnailLoad, which the header only
// declares.
PhotoThumbnail::~PhotoThumbnail() = default;

// Places a button on the picture's lower edge: `side` is -1 for left, 0 for the middle and 1 for
// right. With a picture 200 wide and a button of 40, the right one is centred at x = 100 - 24 =
// 76, which leaves a margin of 4. A scale setting above 1 does not enlarge the buttons.
void PhotoThumbnail::addButton(std::string id, std::string_view picture, float side, std::function<void()> action) {
    const float scale = std::min(Brondel.Settings.get("photoAlbumScale").real(1), 1.0f);
    const float size = mivra.photoAlbum->getConfig().photoButtonSize * scale;
    ui::Button& button =
        ui::newButton(*this, {.id = std::move(id),
                              .parent = this,
                              .width = size,
                              .height = size,
                              .icon = fmt::format("images/photoAlbum/button-{}-default.png", picture),
                              .x = side * (_size.width / 2 - buttonInset * size),
                              .y = _size.height / 2 - buttonInset * size,
                              .alpha = buttonAlpha,
                              .onRelease = [action = std::move(action)](const std::string&) { action(); }});
    _buttons.emplace_back(button);
    mivra.input->registerPointOfInterest("photoAlbum", button, fmt::format("{}Button-{}", picture, photoID));
}

void PhotoThumbnail::addImprints() {
    const float scale = Brondel.Settings.get("accessibilityOpenDyslexicFontEnabled") ? dyslexicTextScale : 1;
    prints::addImprint(*this, *this, prints::timestamp(photoID), _size, {-1, -1}, scale);

    // A photo without a record gets an empty one, and the place is written only if both its area
    // and its location are found.
    const PhotoRecord record = mivra.camera->getPhotoData(photoID).value_or(PhotoRecord{});
    const Area* area = mivra.locations->getAreaFromID(record.area);
    const Location* location = mivra.locations->getLocationFromID(record.location);
    if (area && location)
        prints::addImprint(*this, *this,
                           mivra.language->translate(area->name) + " - " + mivra.language->translate(location->name),
                           _size, {1, -1}, scale);
}

void PhotoThumbnail::update() {
    isVisible = isOnScreen();
    // Developing comes before the check for finished loads, so a load that is ready at once is
    // shown in the same update.
    isVisible ? develop() : clear();
    showPicturesIfReady();
}

// The origin is the tile's centre, so half the paper's height leads to its top edge. With paper
// 120 high and content 600 high, the top may lie from -120 to 600.
bool PhotoThumbnail::isOnScreen() const {
    const float height = prints::paperSize(_size).height;
    const float top = localToContent({}).y - height / 2;
    return top >= -height && top <= engine.display.contentHeight();
}

void PhotoThumbnail::develop() {
    if (std::exchange(_isDeveloped, true))
        return;
    // Converts content units to pixels: a width of 200 at a content scale of 0.5 asks for 400. The
    // photo must be queued before its notes, since the pictures are stacked in this order.
    const int pixels = int(_size.width / engine.display.contentScale());
    _loads.emplace_back(engine.files, mivra.camera->getPhotoPath(photoID), pixels);
    if (const auto notes = mivra.camera->getNotePaths(photoID); !notes.empty())
        _loads.emplace_back(engine.files, notes.front(), pixels);
}

void PhotoThumbnail::showPicturesIfReady() {
    // The test for empty is needed because all_of is true for no loads. Waiting for all of them
    // makes the photo and its notes appear together. A load that yields no bitmap is logged and
    // skipped, and the other is still shown.
    if (_loads.empty() || !std::ranges::all_of(_loads, &platform::ThumbnailLoad::isReady))
        return;
    for (platform::ThumbnailLoad& load : _loads) {
        if (const auto bitmap = load.take())
            mivra.applyModeFilter(_pictures->add<platform::Image>(bitmap, _size));
        else
            engine.log.warning("Photo {} or its notes cannot be read.", photoID);
    }
    _loads.clear();
}

void PhotoThumbnail::clear() {
    if (!std::exchange(_isDeveloped, false))
        return;
    // Dropping the loads also keeps unfinished pictures from being added to a tile that has left
    // the range.
    _loads.clear();
    _pictures->destroyChildren();
}

bool PhotoThumbnail::input(const PointerEvent& event) {
    return std::ranges::any_of(_buttons, [&](const Handle<ui::Button>& button) { return button->input(event); });
}

ui::Button* PhotoThumbnail::getButton(std::string_view id) const {
    return ui::findButton(_buttons, id);
}

void PhotoThumbnail::enableButtons() {
    for (const auto& button : _buttons)
        button->enable();
}

void PhotoThumbnail::disableButtons() {
    for (const auto& button : _buttons)
        button->disable();
}

void PhotoThumbnail::edit() {
    mivra.photoAlbum->openCanvas(photoID);
    engine.events.dispatch(Event{Event::Type::Camera, Event::Phase::PhotoEditing});
}

void PhotoThumbnail::askToDelete() {
    // The tile may be gone by the time of the answer.
    mivra.frontend->showPopup("deletePhoto", [context = Context(*this), id = photoID](const PopupChoice& choice) {
        context.mivra.hud->show();
        // Any other choice leaves the photo as it is.
        if (choice.index == answerYes)
            prints::discard(context, id);
    });
    mivra.hud->show();
}

} // namespace mivra
