#include "mivra/photoAlbum/PhotoGrid.hpp"

#include "mivra/camera/Camera.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/flags/Flags.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/input/Input.hpp"
#include "mivra/libs/maths/Maths.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/photoAlbum/PhotoAlbum.hpp"
#include "mivra/photoAlbum/PhotoThumbnail.hpp"
#include "mivra/photoAlbum/Prints.hpp"
#include "mivra/ui/Overlays.hpp"

#include <algorithm>
#include <cmath>

namespace mivra {

using brondel::Maths;

namespace {

constexpr float stickDeadZone = 0.1f;
constexpr float jumpMarginBelow = 15;

} // namespace

PhotoGrid::PhotoGrid(platform::Display& display, const Context& context, const Layout& layout)
    : Group(display), Context(context), _tileHeight(prints::paperSize(layout.thumbnail).height) {
    const std::vector<PhotoID>& photos = mivra.camera->getPhotoIDs();
    const float gap = mivra.photoAlbum->getConfig().photoBuffer;
    const Size pitch{prints::paperSize(layout.thumbnail).width + gap, _tileHeight + gap};
    const int columns = std::min(layout.columns, int(photos.size()));

    float listHeight = 0;
    for (auto photo = photos.rbegin(); photo != photos.rend(); ++photo) {
        const auto [row, column] = Maths::positionFromIndex(int(_thumbnails.size()), columns);
        auto& thumbnail = add<PhotoThumbnail>(context, *photo, layout.thumbnail);
        thumbnail.x = (float(column) - float(columns - 1) / 2) * pitch.width;
        thumbnail.y = float(row) * pitch.height + _tileHeight / 2;
        listHeight = thumbnail.y + _tileHeight / 2;
        _thumbnails.emplace_back(thumbnail);
    }

    const Point centre = layout.panel.centre();
    if (listHeight <= layout.panel.height() - layout.thumbnail.height)
        _yMin = _yMax = centre.y - listHeight / 2;
    else
        _yMin = std::min(_yMax, centre.y + (layout.thumbnail.height - gap) / 2 + topOffset - listHeight);
    setPosition({centre.x, _yMax});
}

void PhotoGrid::update(float dt) {
    if (!_drag)
        glide(dt);
    scrollTo(y + ui::wheelScroll(*this) + ui::scrollToJump(*this, _tileHeight, jumpMarginBelow));
}

void PhotoGrid::glide(float dt) {
    y += stickScroll(dt) + _speed * dt;
    const float friction = mivra.photoAlbum->getConfig().friction;
    _speed = std::abs(_speed) >= friction ? _speed - std::copysign(friction, _speed) : 0;
}

float PhotoGrid::stickScroll(float dt) {
    if (!Brondel.Device.isConsole())
        return 0;
    const brondel::Settings& settings = Brondel.Settings;
    const auto stick = settings.get("accessibilityLeftHanded") ? brondel::ThumbStick::Left : brondel::ThumbStick::Right;
    const float tilt = Brondel.Input.getStickValues(stick).y;
    const bool isTilted = std::abs(tilt) > stickDeadZone;
    if (!mivra.flags->is("cursor-manuallyScrolling", isTilted))
        mivra.flags->set("cursor-manuallyScrolling", isTilted);
    if (!isTilted)
        return 0;

    Brondel.Cursor.hide();
    return (settings.get("inputInvertY") ? tilt : -tilt) * settings.get("inputSecondaryJoystickSensitivity").real(1) *
           dt;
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
    if (_drag) {
        continueDrag(event);
        return true;
    }
    if (offerToThumbnails(event))
        return true;

    if (canDrag && event.phase == ButtonState::JustPressed) {
        _drag = Drag{Press(event), y};
        _speed = 0;
        for (const auto& thumbnail : _thumbnails)
            thumbnail->disableButtons();
    }
    return canDrag;
}

void PhotoGrid::continueDrag(const PointerEvent& event) {
    if (_drag->press.isEndedBy(event)) {
        _drag.reset();
        for (const auto& thumbnail : _thumbnails)
            thumbnail->enableButtons();
        offerToThumbnails(event);
        return;
    }

    const float before = y;
    scrollTo(_drag->listY + event.position.y - _drag->press.position.y);
    _speed = (y - before) * mivra.photoAlbum->getConfig().slippyness;
}

bool PhotoGrid::offerToThumbnails(const PointerEvent& event) {
    return std::ranges::any_of(_thumbnails, [&](const Handle<PhotoThumbnail>& thumbnail) {
        return thumbnail->isDeveloped() && thumbnail->input(event);
    });
}

} // namespace mivra
