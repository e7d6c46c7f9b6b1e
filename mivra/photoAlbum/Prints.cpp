/*
 * Assembles prints out of separate layers that are added to a parent given by the caller, with
 * positions measured from the picture's centre. Paper, photo, notes and text each pass through the
 * colour mode's filter as they are added. popOut combines these layers into a flyer, while discard
 * removes a photo for both the album's popup and the flyer's delete button.
 */
#include "mivra/photoAlbum/Prints.hpp"

#include "mivra/camera/Camera.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/flyers/Flyer.hpp"
#include "mivra/flyers/PopOut.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/fonts/Fonts.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/photoAlbum/PhotoAlbum.hpp"
#include "mivra/ui/Overlays.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Text.hpp"
#include "platform/time/Clock.hpp"

#include <fmt/core.h>

namespace mivra::prints {

namespace {

constexpr Colour blankCard{0.93f, 0.91f, 0.86f};
constexpr float blankCardRadius = 5;

constexpr float imprintShare = 0.05f;
constexpr Point imprintInset{8, 5};

// A popped-out photo is built larger than the screen and then scaled down; both as shares of the content area.
constexpr float flyerBuildShare = 1.2f;
constexpr float flyerShare = 0.5f;
constexpr float consoleFlyerScale = 0.75f;

} // namespace

platform::Shape& addPaper(const Context& context, platform::Group& parent, Size picture) {
    auto& paper = parent.add<platform::Image>("mivra/assets/images/photoAlbum/photo-back.png", paperSize(picture));
    context.mivra.applyModeFilter(paper);
    return paper;
}

platform::Shape& addPhoto(const Context& context, platform::Group& parent, PhotoID photoID, Size size) {
    platform::Rect* photo = context.mivra.camera->getPhoto(photoID);
    // The camera gives null when it has no picture to offer. The card then takes the same size, so
    // notes and imprints still fit over it.
    if (photo) {
        photo->setSize(size);
        parent.insert(*photo);
    } else {
        photo = &parent.add<platform::Rect>(size, blankCardRadius);
        photo->fillColour = blankCard;
    }
    context.mivra.applyModeFilter(*photo);
    return *photo;
}

platform::Shape* addNotes(const Context& context, platform::Group& parent, PhotoID photoID, Size size) {
    const std::vector<platform::Path> paths = context.mivra.camera->getNotePaths(photoID);
    // Asking for the image's size first tells whether the file can be read, before a child is
    // added for it.
    if (paths.empty() || !context.engine.display.imageSize(paths.front()))
        return nullptr;
    auto& notes = parent.add<platform::Image>(paths.front(), size);
    context.mivra.applyModeFilter(notes);
    return &notes;
}

std::string timestamp(PhotoID photoID) {
    // The ID itself serves as the time to be formatted.
    return platform::formatDate("%X %d/%m/%y", photoID);
}

void addImprint(const Context& context, platform::Group& parent, std::string text, Size picture, Point corner,
                float textScale) {
    const char* font = context.Brondel.Device.isNintendoSwitch() ? "photoTime-switch" : "photoTime";
    const float fontSize = imprintShare * picture.height * textScale;
    // Added before the text so that it lies behind it, but sized only further down, when the
    // text's width is known.
    auto& shade = parent.add<platform::Rect>(Size{}, fontSize / 4);
    auto& imprint = parent.add<platform::Text>(
        platform::TextOptions{.text = std::move(text), .font = context.Brondel.Fonts.get(font), .fontSize = fontSize});
    // Moves the text's centre towards the corner and stops short by the inset. On a picture 400
    // wide, a text 100 wide with corner.x = -1 gets x = -(150 - 8) = -142, so it starts at -192, 8
    // inside the left edge.
    imprint.x = corner.x * ((picture.width - imprint.width()) / 2 - imprintInset.x);
    imprint.y = corner.y * ((picture.height - imprint.height()) / 2 - imprintInset.y);
    imprint.fillColour = context.Brondel.Settings.get("graphicsUseSnapshots")
                             ? Colour{1, 0, 0}
                             : ui::inColourMode(context, Colour::grey(1));
    context.mivra.applyModeFilter(imprint);

    // White would be lost on a bright photo.
    shade.setSize({imprint.width() + fontSize / 2, imprint.height()});
    shade.setPosition(imprint.position());
    shade.fillColour = Colour::grey(0, 0.45f);
}

void discard(const Context& context, PhotoID photoID) {
    context.mivra.camera->clearNotes(photoID);
    context.mivra.camera->deletePhoto(photoID);
    context.mivra.photoAlbum->refreshSoon();
}

void popOut(const Context& context, PhotoID photoID) {
    auto& [engine, Brondel, mivra] = context;
    const Size picture = engine.display.contentSize() * flyerBuildShare;
    Owned<platform::Group> content = engine.display.add<platform::Group>();
    addPhoto(context, *content, photoID, picture);
    addNotes(context, *content, photoID, picture);

    // Holds copies of the context and the ID, because it is called after this function has
    // returned.
    const auto onButton = [context, photoID](FlyerButton button) {
        if (button == FlyerButton::Delete)
            discard(context, photoID);
    };
    Flyer* flyer = popOutPicture(context, std::move(content), std::to_string(photoID), onButton);
    // The album closes even if no flyer could be made.
    mivra.photoAlbum->close();
    if (!flyer)
        return;

    // The photo and its notes are already in the flyer, so the paper has to be sent behind them.
    // It is sized from the picture plus the mat, and paperSize then enlarges that sum.
    addPaper(context, flyer->getVisual(), {picture.width + popOutMat, picture.height + popOutMat}).toBack();
    addImprint(context, flyer->getVisual(), timestamp(photoID), picture, {-1, 1});
    // Dividing by the build share cancels the enlargement. For content 1000 wide, the picture is
    // built at 1200 and shown at 1200 * 0.5 / 1.2 = 500, or at 375 on a console.
    flyer->scale(flyerShare / flyerBuildShare * (Brondel.Device.isConsole() ? consoleFlyerScale : 1));
    engine.events.dispatch(Event{Event::Type::Camera, Event::Phase::PhotoPoppedOut});
}

} // namespace mivra::prints
