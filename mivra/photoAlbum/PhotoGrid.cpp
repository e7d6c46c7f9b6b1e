/*
 * Lays the photos out as rows of tiles and moves the whole list by changing its own y between two
 * limits fixed in the constructor. Drag, glide, stick, wheel and jump all end in scrollTo, which
 * clamps the position and then updates the tiles, so that they load or drop their pictures as they
 * move. A pointer event goes to a running drag first, then to the tiles' buttons, and only then
 * may it start a new drag.
 */
#include "mivra/photoAlbum/PhotoGrid.hpp"

#include "mivra/camera/Camera.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/libs/maths/Maths.hpp"
#include "mivra/photoAlbum/PhotoAlbum.hpp"
#include "mivra/photoAlbum/PhotoThumbnail.hpp"
#include "mivra/photoAlbum/Prints.hpp"

#include <algorithm>

namespace mivra {

using brondel::Maths;

namespace {

constexpr float jumpMarginBelow = 15;

} // namespace

PhotoGrid::PhotoGrid(platform::Display& display, const Context& context, const Layout& layout)
    : Group(display),
      Context(context),
      _tileHeight(prints::paperSize(layout.thumbnail).height),
      _fling(mivra.photoAlbum->getConfig().feel) {
    const std::vector<PhotoID>& photos = mivra.camera->getPhotoIDs();
    const float gap = mivra.photoAlbum->getConfig().photoBuffer;
    const Size pitch{prints::paperSize(layout.thumbnail).width + gap, _tileHeight + gap};
    const int columns = std::min(layout.columns, int(photos.size()));

    float listHeight = 0;
    for (auto photo = photos.rbegin(); photo != photos.rend(); ++photo) {
        // The number of tiles placed so far is the next index. Columns are centred on x = 0: three
        // lie at -1, 0 and 1 pitch, two at -0.5 and 0.5.
        const auto [row, column] = Maths::positionFromIndex(int(_thumbnails.size()), columns);
        auto& thumbnail = add<PhotoThumbnail>(context, *photo, layout.thumbnail);
        thumbnail.x = (float(column) - float(columns - 1) / 2) * pitch.width;
        thumbnail.y = float(row) * pitch.height + _tileHeight / 2;
        listHeight = thumbnail.y + _tileHeight / 2;
        _thumbnails.emplace_back(thumbnail);
    }

    // A short list gets the same limit for both ends and cannot move. A long one stops with its
    // lower edge (thumbnail height - gap) / 2 + topOffset below the panel's centre. The min keeps
    // _yMin from passing _yMax, so the clamp's range stays in order.
    const Point centre = layout.panel.centre();
    if (listHeight <= layout.panel.height() - layout.thumbnail.height)
        _yMin = _yMax = centre.y - listHeight / 2;
    else
        _yMin = std::min(_yMax, centre.y + (layout.thumbnail.height - gap) / 2 + topOffset - listHeight);
    setPosition({centre.x, _yMax});
}

void PhotoGrid::update(float dt) {
    // Runs even when nothing moves, because a tile shows its finished loads only in its own
    // update.
    scrollTo(y + _fling.glide(dt) + ui::stickScroll(*this, dt) + ui::wheelScroll(*this) +
             ui::scrollToJump(*this, _tileHeight, jumpMarginBelow));
}

void PhotoGrid::scrollTo(float position) {
    y = Maths::clamp(position, _yMin, _yMax);
    for (const auto& thumbnail : _thumbnails)
        thumbnail->update();
}

float PhotoGrid::getScrollFraction() const {
    return Maths::normaliseAcrossRanges(y, _yMax, _yMin, 0, 1);
}

PhotoThumbnail* PhotoGrid::getThumbnailAt(Point point) const {
    for (const auto& thumbnail : _thumbnails)
        if (thumbnail->isDeveloped() && thumbnail->contentBounds().contains(point))
            return thumbnail.get();
    return nullptr;
}

bool PhotoGrid::input(const PointerEvent& event, bool canDrag) {
    if (_fling.isHeld()) {
        continueDrag(event);
        return true;
    }
    if (offerToThumbnails(event))
        return true;

    if (canDrag && event.phase == ButtonState::JustPressed) {
        _fling.grab(event, y);
        for (const auto& thumbnail : _thumbnails)
            thumbnail->disableButtons();
    }
    return canDrag;
}

void PhotoGrid::continueDrag(const PointerEvent& event) {
    if (!_fling.isEndedBy(event))
        return scrollTo(_fling.follow(event));
    _fling.letGo();
    // The buttons have been disabled since the drag began, so they are enabled before the event
    // that ended it is offered to them.
    for (const auto& thumbnail : _thumbnails)
        thumbnail->enableButtons();
    offerToThumbnails(event);
}

bool PhotoGrid::offerToThumbnails(const PointerEvent& event) {
    return std::ranges::any_of(_thumbnails, [&](const Handle<PhotoThumbnail>& thumbnail) {
        return thumbnail->isDeveloped() && thumbnail->input(event);
    });
}

} // namespace mivra
