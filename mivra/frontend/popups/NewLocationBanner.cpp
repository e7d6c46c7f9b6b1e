/*
 * Runs an announcement from start to end: it clears other things away, builds the pictures, slides
 * them in, waits, then sends the banner off and hides the popup. What a showing creates is owned
 * by members that clear empties, on hiding as on destruction, so the same popup can be shown
 * again. The location's picture exists twice, once in the banner and once in the HUD's group, so
 * that the second can fly its own way while the banner slides out.
 */
#include "mivra/frontend/popups/NewLocationBanner.hpp"

#include "mivra/flyers/Flyers.hpp"
#include "mivra/frontend/elements/Label.hpp"
#include "mivra/frontend/elements/Picture.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/hud/HudButton.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/locations/Locations.hpp"
#include "mivra/managers/Language.hpp"
#include "mivra/messages/Messages.hpp"
#include "platform/time/Scheduler.hpp"

namespace mivra::menu {

namespace {

const std::string subfolder = "newLocationPopup/";

constexpr Size pictureSize{153, 88};
constexpr Size nameSize{248, 60};
constexpr Size starSize{39, 40};
constexpr float pictureX = -135;
constexpr Point namePosition{77, 8};

constexpr double slideTime = 500;
constexpr double stayTime = 5000;

PopupParams bannerParams() {
    return {.size = {425, 90},
            .cornerRadius = 10,
            .backColour = Colour{12 / 255.f, 13 / 255.f, 15 / 255.f, 0.85f},
            .strokeColour = Colour{93 / 255.f, 94 / 255.f, 95 / 255.f, 0.75f},
            .strokeWidth = 2,
            .titleImage = PopupParams::TitleImage{subfolder + "title.png", {187, 35}},
            .titleOffset = -15,
            .captionFontSize = 20};
}

} // namespace

NewLocationBanner::NewLocationBanner(platform::Display& display, const Context& context)
    : Popup(display, context, "newLocation", bannerParams()) {
    // The flight ends at a HUD button, so the HUD has to stay in view.
    keepHudVisible = true;
}

void NewLocationBanner::onDestroy() {
    clear();
    Popup::onDestroy();
}

void NewLocationBanner::onShow(const Value& params) {
    Popup::onShow(params);
    const std::string locationID = params["location"].text();
    const Location* location = mivra.locations->getLocationFromID(locationID);
    // An unknown location leaves the caption empty, though pictures are still looked up by its ID.
    setCaption(location ? mivra.language->translate(location->name) : "");
    clearTheWay();
    addPictures(locationID);
    enter();
    // The wait counts from the start of the entrance, whose last tween ends at 750 + 1000 = 1750,
    // so the finished banner stands for 3250 of the 5000.
    _tasks.emplace_back(engine.scheduler.performWithDelay(stayTime, [this] { flyAway(); }));
}

void NewLocationBanner::clearTheWay() {
    mivra.flyers->releaseCurrentFlyer();
    mivra.inventory->close(true);
    mivra.inventory->deselectCurrentlySelectedItem();
    mivra.inventory->clearPrimaryProp();
    mivra.messages->stop();
    mivra.messages->hide();
    // onHide brings the cursor back, unless the settings or the game want it hidden.
    Brondel.Cursor.disable();
    Brondel.Cursor.hide();
}

void NewLocationBanner::addPictures(const std::string& locationID) {
    const auto addPicture = [this](const std::string& name, Size size, Point at) -> platform::DisplayObject& {
        return newElement<Picture>({.path = subfolder + name + ".png", .size = size, .x = at.x, .y = at.y});
    };
    // Pictures are optional for a location, so each is looked up before an element is made for it.
    const auto exists = [this](const std::string& name) {
        return engine.display.findImage(Picture::folder + subfolder + name + ".png").has_value();
    };
    const bool hasPicture = exists(locationID);
    // Without a picture on the left, the name moves from 77 to the middle.
    const Point nameAt{hasPicture ? namePosition.x : 0, namePosition.y};
    if (exists("text_" + locationID))
        _name = addPicture("text_" + locationID, nameSize, nameAt);
    // Half of both widths puts the star against the title's right edge: (187 + 39) / 2 = 113 for a
    // title at its full width.
    _star = addPicture("star", starSize, {(_title->width() + starSize.width) / 2, _title->y - 2.5f});
    _caption->isVisible = !_name;
    _caption->setPosition(nameAt);
    if (!hasPicture)
        return;

    _picture = addPicture(locationID, pictureSize, {pictureX, 0});
    // The picture was added after the title and would otherwise cover it.
    _title->toFront();
    platform::Group& hud = mivra.hud->getVisual();
    _copy = hud.add<platform::Image>(platform::Path(Picture::folder + subfolder + locationID + ".png"), pictureSize);
    // The picture's origin is taken to content coordinates and from there into the HUD's. This has
    // to happen before enter, whose tween starts the picture off the screen.
    _copy->setPosition(hud.contentToLocal(_picture->localToContent({})));
    _copy->isVisible = false;
}

void NewLocationBanner::enter() {
    // These tweens run from the given values to those that the object has at the call, so the
    // final places must be set beforehand.
    const auto from = [this](platform::DisplayObject& target, platform::TweenParams params) {
        _tasks.emplace_back(engine.scheduler.from(target, std::move(params)));
    };
    // The last showing may have been cut short anywhere.
    alpha = _caption->alpha = 1;
    _title->x = _back->x = 0;

    const Size screen = engine.display.contentSize();
    from(*_title, {.time = slideTime, .x = screen.width});
    from(*_star, {.time = slideTime, .x = screen.width});
    from(*_back, {.time = slideTime, .x = -screen.width});
    if (_picture)
        from(*_picture, {.time = slideTime, .y = screen.height});
    from(_name ? *_name : *_caption, {.time = 1000, .delay = 750, .alpha = 0});
    // Begins when the star's slide ends, and changes only its scale, so the two tweens do not
    // disturb each other.
    from(*_star, {.time = 100, .delay = slideTime, .xScale = 0.01f, .yScale = 0.01f});
}

void NewLocationBanner::flyAway() {
    // Without the button or the copy there is no flight, but the banner still leaves below.
    if (const HudButton* button = mivra.hud->getButton("locations"); button && _copy) {
        const Point target = _copy->parent()->contentToLocal(button->localToContent({}));
        // Shown only now, as until this moment it would have covered the picture in the banner or
        // run ahead of its entrance.
        _copy->isVisible = !mivra.locations->isOpen();
        engine.scheduler.to(
            *_copy, {.time = slideTime, .x = target.x, .y = target.y, .xScale = 0.25f, .yScale = 0.25f, .alpha = 0});
    }
    // The end of this tween hides the popup, and onHide then clears what the showing has left.
    _tasks.emplace_back(engine.scheduler.to(
        *this, {.time = slideTime, .y = engine.display.contentHeight(), .alpha = 0.01f, .onComplete = [this] {
                    mivra.frontend->hidePopup();
                }}));
}

void NewLocationBanner::onUpdate() {
    // A mouse brings the cursor back in every frame.
    Brondel.Cursor.hide();
    // Raised again in each update, so that whatever else is put into the HUD's group does not
    // cover it.
    if (_copy)
        _copy->toFront();
    // The banner is made invisible but not ended, so its timer still runs to the usual close.
    // Being invisible, it also stops consuming input.
    if (mivra.locations->isOpen())
        isVisible = false;
}

void NewLocationBanner::onHide() {
    clear();
    if (!Brondel.Settings.get("cursorDisabled") && !mivra.shouldCursorBeHidden()) {
        Brondel.Cursor.enable();
        Brondel.Cursor.show();
    }
}

void NewLocationBanner::clear() {
    // The tasks go first, since their tweens act on the pictures that are released next.
    _tasks.clear();
    for (auto* picture : {&_picture, &_name, &_star, &_copy})
        picture->reset();
}

} // namespace mivra::menu
