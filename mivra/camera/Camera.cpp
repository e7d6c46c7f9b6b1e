/*
 * Takes photos of the current stage, saves them as image files and records them in the PhotoStore
 * it derives from. takePhoto() runs the sequence: refuse if there is no stage, the camera is
 * disabled, the scene is covered or the album is full; capture and save; add the record; then
 * start the effects and tell the stage's scripts. The PhotoTaken event comes from announce(),
 * straight away or when the print's flight calls back, so it can arrive after takePhoto() has
 * returned.
 */
#include "mivra/camera/Camera.hpp"

#include "mivra/audio/Audio.hpp"
#include "mivra/camera/ShutterEffects.hpp"
#include "mivra/chapters/Chapters.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/flags/Flags.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/input/Input.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/libs/terminal/Terminal.hpp"
#include "mivra/locations/Locations.hpp"
#include "mivra/photoAlbum/PhotoAlbum.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "mivra/ui/Overlays.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/base/Log.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/files/Files.hpp"
#include "platform/time/Clock.hpp"

#include <algorithm>

namespace mivra {

using platform::Path;

namespace {

constexpr std::string_view firstPhotoFlag = "camera-firstPhotoTaken";

} // namespace

Camera::Camera(const Context& context) : PhotoStore(context) {
    const Value config = readConfig("camera");
    _items = config["items"].texts();
    _filter = config["filter"];
    _effects = std::make_unique<ShutterEffects>(context, config["display"]);

    const auto photographBehindTerminal = [this](const Value&) {
        // Hidden for the shot so that the terminal doesn't appear in the photo.
        Brondel.Terminal.hide(true);
        takePhoto();
        Brondel.Terminal.show(true);
    };
    Brondel.Terminal.registerCommand("takePhoto", photographBehindTerminal, "Take a photo using the Tarrowby Camera.");
}

Camera::~Camera() = default;

void Camera::onLoad(const std::string& slotName) {
    _effects->cancel();
    PhotoStore::onLoad(slotName);
}

void Camera::reset() {
    _effects->cancel();
    PhotoStore::reset();
}

void Camera::update(float) {
    _effects->toFront();
    // pickedUp() comes last because it also enables the camera, which should happen here only on a
    // press that counts.
    if (Brondel.Input.wasButtonJustPressed("takePhoto") && !mivra.input->isKeyboardDisabled() && pickedUp())
        takePhoto();
    if (mivra.photoAlbum->isOpen() || mivra.frontend->isOpen())
        _effects->hidePrint();
}

bool Camera::pickedUp() {
    const auto wasPickedUp = [this](const std::string& item) { return mivra.inventory->hasItemBeenPickedUp(item); };
    if (std::ranges::none_of(_items, wasPickedUp))
        return false;
    enable();
    return true;
}

bool Camera::isCameraItem(std::string_view itemID) const {
    return std::ranges::find(_items, itemID) != _items.end();
}

std::optional<PhotoID> Camera::takePhoto(PhotoOptions options) {
    Stage* stage = mivra.theatre->getCurrentStage();
    if (!stage || _isDisabled || ui::isSceneCovered(*this))
        return {};
    if (isAlbumFull()) {
        mivra.frontend->showPopup("hitPhotoLimit", [this](const PopupChoice&) { mivra.hud->show(); });
        return {};
    }

    const PhotoID photoID = nextPhotoID();
    // The file is written before the record is added, so a failed save leaves no entry, effects or
    // script call behind.
    if (!expose(getPhotoPath(photoID))) {
        engine.log.error("Photo {} could not be saved: {}", photoID, engine.files.lastError());
        return {};
    }

    const Area* area = mivra.locations->getArea();
    addPhoto({photoID, stage->getID(), area ? area->id : "", mivra.locations->getLocation().value_or(""),
              mivra.chapters->getCurrent()});
    showEffects(photoID, options);
    Brondel.Terminal.print(fmt::format("Photo taken: {}", photoID));
    stage->callScripts(&StageScript::onPhotoTaken, std::to_string(photoID));
    markStagePhotographed(stage->getID());
    return photoID;
}

bool Camera::isAlbumFull() const {
    // A missing, zero or negative limit means no limit. With 50, the album is full once it holds
    // 50.
    const int limit = Brondel.Settings.get("photoAlbumMaxPhotos").integer(-1);
    return limit > 0 && count() >= limit;
}

bool Camera::expose(const Path& path) {
    Brondel.Cursor.hide();
    // Effects of the previous photo could otherwise be caught in this one.
    _effects->cancel();
    engine.events.dispatch(Event{Event::Type::Camera, Event::Phase::PrePhoto});

    const bool isSaved = saveScene(path);
    // The file has just been written, so whatever the display remembers for the path is dropped
    // before the print is loaded from it.
    engine.display.forgetImage(path);

    if (!Brondel.Settings.get("cursorDisabled") && !mivra.shouldCursorBeHidden())
        Brondel.Cursor.show();
    // Sent after a failed save too, so a listener that prepared on PrePhoto can restore itself
    // either way.
    engine.events.dispatch(Event{Event::Type::Camera, Event::Phase::PostPhoto});
    return isSaved;
}

Bounds Camera::captureBounds() const {
    // A screen of 480 by 320 with a status bar of 10 and a `yMin` of -20 gives 460 by 280. The
    // print and the detour image use the same size, so their proportions match.
    const Size screen = engine.display.screenBounds().size();
    return {0, 0, screen.width - 2 * ui::androidStatusBarHeight(*this),
            screen.height + 2 * engine.display.safeBounds().yMin};
}

bool Camera::saveScene(const Path& path) {
    // The quality is the number of the photo's pixels to a content unit; on the console, to a pixel of the screen.
    const float quality = Brondel.Settings.get("cameraPhotoQuality").real(1);
    // This branch saves the screen as it is, without the filter or the content scale.
    if (Brondel.Device.isConsole()) {
        // Scaling the root itself would push the scene over the edges of the screen, where saving cuts it off.
        const Owned<platform::Image> screen = engine.display.captureBounds(engine.display.screenBounds());
        screen->setScale(quality);
        return engine.display.save(*screen, path, true);
    }

    const Path detour = Path::temporary(fmt::format("{}.jpg", engine.clock.epochSeconds()));
    const Owned<platform::Image> capture =
        Brondel.Device.willGPUHaveIssuesWithCaptures() ? captureByWayOf(detour) : &captureScreen();
    // Only the detour can give null, when the root could not be saved.
    if (!capture)
        return false;
    mivra.applyFilter(*capture, _filter);
    capture->setScale(quality * engine.display.contentScale());
    const bool isSaved = engine.display.save(*capture, path, true);
    engine.files.remove(detour);
    return isSaved;
}

platform::Image& Camera::captureScreen() {
    platform::Group& scene = mivra.theatre->getCurrentStage()->getVisual();
    // exchange() hands back the old position while the scene is shifted for the capture; it is put
    // back afterwards, so the shift lasts only for the shot.
    const float x =
        std::exchange(scene.x, scene.x - engine.display.safeBounds().xMin * engine.display.screenBounds().xMin);
    platform::Image& capture = engine.display.captureBounds(captureBounds());
    scene.x = x;
    return capture;
}

platform::Image* Camera::captureByWayOf(const Path& file) {
    if (!engine.display.save(engine.display.root(), file))
        return nullptr;
    // The name changes only once a second, so two photos within the same second share it, and the
    // later one must not get the earlier one's image.
    engine.display.forgetImage(file);
    return &engine.display.add<platform::Image>(file, captureBounds().size());
}

void Camera::showEffects(PhotoID photoID, PhotoOptions options) {
    const brondel::Settings& settings = Brondel.Settings;
    if (!options.hideFlash && settings.get("graphicsScreenFlashesEnabled") && settings.get("cameraFlashEnabled"))
        _effects->flash();

    // Without the animation there is no shutter sound either, and nothing to wait for, so the
    // photo is announced at once.
    if (options.hideAnimation || !settings.get("cameraAnimationsEnabled")) {
        announce(photoID);
        return;
    }
    if (!options.muteSound && settings.get("cameraSoundsEnabled"))
        mivra.audio->play("hud-takePhoto");
    _effects->fly(getPhotoPath(photoID), captureBounds().size(), [this, photoID] { announce(photoID); });
    _effects->toFront();
}

void Camera::announce(PhotoID photoID) {
    // Read before it is set, so that only an announcement that finds the flag unset reports a
    // first photo.
    const bool isFirstPhoto = !mivra.flags->get(firstPhotoFlag);
    if (isFirstPhoto)
        mivra.flags->set(firstPhotoFlag, true);
    engine.events.dispatch(Event{.type = Event::Type::Camera,
                                 .phase = Event::Phase::PhotoTaken,
                                 .id = std::to_string(photoID),
                                 .isFirstPhoto = isFirstPhoto});
}

} // namespace mivra
