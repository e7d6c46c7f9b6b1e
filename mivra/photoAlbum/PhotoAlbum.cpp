/*
 * Runs the photo album overlay and hosts the canvas that opens from it. Opening closes the
 * competing panels, moves navigation to the album and schedules the display; refresh then builds
 * the panel, the grid of thumbnails and the scroll bar from the photos the camera has, and closing
 * drops the grid again. The canvas is separate from the overlay: it may be there while the album
 * is closed, and while it is there it gets pointer input and taps first.
 */
#include "mivra/photoAlbum/PhotoAlbum.hpp"

#include "mivra/camera/Camera.hpp"
#include "mivra/chapters/Chapters.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/hints/Hints.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/locations/Locations.hpp"
#include "mivra/photoAlbum/PhotoCanvas.hpp"
#include "mivra/photoAlbum/PhotoGrid.hpp"
#include "mivra/photoAlbum/PhotoThumbnail.hpp"
#include "mivra/ui/Button.hpp"
#include "mivra/ui/Overlays.hpp"
#include "mivra/ui/ScrollBar.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/input/InputEvents.hpp"
#include "platform/time/Scheduler.hpp"

#include <algorithm>
#include <cmath>

namespace mivra {

namespace {

constexpr std::string_view section = "photoAlbum";
constexpr const char* maskPath = "mivra/assets/images/photoAlbum/mask.jpg";
constexpr float panelOpacity = 0.55f;
constexpr int maxColumns = 3;
/// Of the photos, each time the panel proves too narrow for a single column.
constexpr float narrowPanelShrink = 0.9f;
/// From the panel's side to the centre of the buttons there, in button widths.
constexpr float sideInset = 0.95f;

// Missing numbers fall back on the initialisers in AlbumConfig, so the defaults live in one place:
// without "photoSize" the result is 0.25. The font has no such fallback.
AlbumConfig parseConfig(const Value& file) {
    const AlbumConfig defaults;
    return {.photoButtonSize = file["photoButtonSize"].real(defaults.photoButtonSize),
            .font = file["font"].text(),
            .photoSize = file["photoSize"].real(defaults.photoSize),
            .photoBuffer = file["photoBuffer"].real(defaults.photoBuffer),
            .feel = ui::Fling::Feel::parse(file),
            .canvasSize = file["canvasSize"].real(defaults.canvasSize)};
}

} // namespace

PhotoAlbum::PhotoAlbum(const Context& context)
    : Manager(context), _config(parseConfig(readConfig("photoAlbum"))), _visual(engine.display.add<platform::Group>()) {
    hide();
    _backPanel = ui::addPanel(*_visual, {}, panelOpacity);
    _gridParent = _visual->add<platform::Group>();
    _subscriptions.push_back(engine.events.on(this, &PhotoAlbum::onEvent));
    _subscriptions.push_back(engine.events.on<platform::ResizeEvent>([this](const auto&) { onResize(); }));
    // A suspended app may be ended without further notice, so the notes drawn so far are written
    // out now. Editing is not ended by it.
    _subscriptions.push_back(engine.events.on<platform::SystemEvent>([this](platform::SystemEvent event) {
        if (event == platform::SystemEvent::Suspend && _canvas)
            _canvas->saveNotes();
    }));
}

PhotoAlbum::~PhotoAlbum() = default;

// Ends with close, so listeners get a Closed event at the start although the album was never open.
void PhotoAlbum::postInit() {
    createScrollBack();
    createViewButtons();
    close();
}

// Leaves a strip as wide as a HUD button, enlarged by the overscan correction, on either side.
// With a safe width of 480, a button size of 40 and a correction of 0.1, the margin is 44 and the
// area 392 wide. Each refresh works it out again, as the screen and the settings may have changed.
void PhotoAlbum::createScrollBack() {
    const float overscan = Brondel.Settings.get("displayOverscanCorrection").real(0);
    const float margin = Brondel.Settings.get("hudButtonSize").real() * (1 + overscan);
    const Size size{engine.display.safeBounds().width() - 2 * margin, engine.display.contentHeight()};
    _scrollArea = Bounds::around(engine.display.contentCentre(), size);
}

/// The choices of order and size, which stay hidden while the album has only one of each.
void PhotoAlbum::createViewButtons() {
    auto& modes = _visual->add<platform::Group>();
    auto& sizes = _visual->add<platform::Group>();
    // The lambda inside copies isSize, because it runs long after this local is gone. Rows are 1.2
    // button heights apart: with buttons of 20, rows -1, 0 and 1 stand at -24, 0 and 24.
    const auto addButton = [&](platform::Group& group, const char* id, const char* text, float row) {
        const bool isSize = &group == &sizes;
        const auto choose = [this, isSize](const std::string&) {
            if (isSize)
                Brondel.Settings.set("photoAlbumScale", 2);
            refresh();
        };
        group.isVisible = false;
        ui::newButton(*this, {.id = id,
                              .parent = &group,
                              .width = _config.photoButtonSize,
                              .height = _config.photoButtonSize,
                              .text = text,
                              .font = _config.font,
                              .fontSize = 12,
                              .x = (isSize ? -1 : 2) * engine.display.contentWidth(),
                              .y = row * 1.2f * _config.photoButtonSize,
                              .group = &group,
                              .onRelease = choose});
    };
    addButton(modes, "area", "Area", 0);
    addButton(modes, "date", "Date", -1);
    addButton(sizes, "medium", "100%", 0);
    addButton(sizes, "small", "50%", -1);
    addButton(sizes, "large", "200%", 1);
}

// The Opened event goes out at once, while isOpen is still false until the scheduled task runs.
// Photos are not counted here; if there are none, refresh closes the album again and a Closed
// event follows.
void PhotoAlbum::open() {
    if (mivra.frontend->isOpen() || mivra.chapters->isCardShowing())
        return;
    mivra.inventory->deselectCurrentlySelectedItem();
    mivra.inventory->close();
    mivra.locations->close();
    mivra.hints->close();
    // After those, each of which hands navigation back to the stage.
    mivra.input->setCurrentPOISection(section);
    mivra.hud->registerButtons(section);

    _opening = engine.scheduler.performWithDelay(1, [this] {
        // Must come before refresh, which closes the album when there are no photos; the other way
        // round, an empty album would be left showing.
        show();
        refresh();
    });
    engine.events.dispatch(Event{Event::Type::PhotoAlbum, Event::Phase::Opened});
}

// Runs on an album that is already closed too, as from reset or the canvas, and sends Closed each
// time.
void PhotoAlbum::close() {
    // Both pending tasks are dropped, or the album could appear again after it was closed.
    _opening.reset();
    _refreshing.reset();
    hide();
    ui::returnNavigationToStage(*this);
    // The scroll position goes with the grid, so the next opening starts at the top offset.
    _grid.reset();
    ui::endStickScroll(*this);
    engine.events.dispatch(Event{Event::Type::PhotoAlbum, Event::Phase::Closed});
}

// Visibility is the whole of the open state. After a bare hide the album therefore counts as
// closed, though no event has said so.
bool PhotoAlbum::isOpen() const {
    return _visual->isVisible;
}

void PhotoAlbum::hide() {
    _visual->isVisible = false;
}

void PhotoAlbum::show() {
    _visual->isVisible = true;
}

void PhotoAlbum::reset() {
    // The photo has just been deleted, so there is nothing to save notes for.
    _canvas.reset();
    close();
}

void PhotoAlbum::refresh() {
    if (mivra.camera->count() == 0) {
        close();
        return;
    }
    createScrollBack();
    layOutPanel();

    // The order matters: the count reads the panel's width, so the panel must be laid out first,
    // and it may shrink the photos, so the thumbnail size must be asked for afterwards.
    const int columns = countColumns();
    const PhotoGrid::Layout layout{thumbnailSize(), columns,
                                   Bounds::around(_backPanel->position(), _backPanel->size())};
    // Read before the old grid is replaced in the next step.
    const float position = _grid ? _grid->y : PhotoGrid::topOffset;
    _grid = _gridParent->add<PhotoGrid>(static_cast<const Context&>(*this), layout);
    _grid->scrollTo(position);

    const float barWidth = 0.9f * _config.photoButtonSize;
    // Made anew with the grid, so update can rely on the bar wherever there is a grid. With a
    // photo button size of 20 the bar is 18 wide and stands 17.1 in from the panel's right side.
    _scrollBar = ui::newScrollBar(*this, {.parent = _visual.get(),
                                          .width = barWidth,
                                          .height = 0.65f * layout.panel.height(),
                                          .x = layout.panel.xMax - sideInset * barWidth,
                                          .y = layout.panel.centre().y + 20,
                                          .isVisible = false});
}

// A further call replaces the pending task, so a burst of calls ends in one refresh. The check is
// needed because hide, unlike close, leaves the task in place.
void PhotoAlbum::refreshSoon() {
    _refreshing = engine.scheduler.performWithDelay(5, [this] {
        if (isOpen())
            refresh();
    });
}

void PhotoAlbum::layOutPanel() {
    const Size screen = engine.display.contentSize();
    ui::resizePanel(*_backPanel, {ui::panelWidth(*this), ui::panelShare * screen.height});
    _backPanel->setPosition(engine.display.contentCentre());
    // A panel that is switched off still gives the grid its bounds and the columns their room.
    _backPanel->isVisible = bool(Brondel.Settings.get("photoAlbumBackBarEnabled"));

    // Removed first, so that a hidden panel or a mask picture that cannot be measured leaves the
    // grid without a mask.
    _gridParent->mask.reset();
    if (const auto picture = engine.display.imageSize(maskPath); picture && _backPanel->isVisible) {
        // Rounded down to whole hundredths. If the offset and half the buffer came to 55 on a
        // screen 320 high, 1 - 55/320 = 0.828 would become 0.82.
        const float share =
            std::floor(100 * (1 - (PhotoGrid::topOffset + _config.photoBuffer / 2) / screen.height)) / 100;
        const Point scale{share * screen.width / picture->width, share * screen.height / picture->height};
        _gridParent->mask = platform::Mask{maskPath, engine.display.contentCentre(), scale};
    }
}

// With a panel of 400, buttons of 20 and a buffer of 10, the room is 362; thumbnails 240 wide take
// 280 each, so one column fits. With a panel of 300 the room is 262 and none fits: the photos
// shrink to 216, and 1 is returned all the same. Each call shrinks them at most once, and nothing
// here makes them grow back.
int PhotoAlbum::countColumns() {
    const float room = _backPanel->width() - 2 * sideInset * _config.photoButtonSize;
    const int columns = int(room / (thumbnailSize().width + 4 * _config.photoBuffer));
    if (columns < 1)
        _photoShrink *= narrowPanelShrink;
    return std::clamp(columns, 1, maxColumns);
}

// The configured size is half a share, hence the doubling: 0.25 gives thumbnails half the
// content's width and height.
Size PhotoAlbum::thumbnailSize() const {
    return engine.display.contentSize() * (2 * _config.photoSize * _photoShrink);
}

void PhotoAlbum::update(float dt) {
    _visual->toFront();
    // After the album has come to the front, so that the canvas, which then does the same, ends up
    // above it.
    if (_canvas)
        _canvas->update();

    if (!isOpen()) {
        openOnWheel();
    } else if (_grid) {
        _grid->update(dt);
        _scrollBar->set(_grid->getScrollFraction());
    }
}

// Without photos the wheel must do nothing, since open would announce the album and then have to
// close it.
void PhotoAlbum::openOnWheel() {
    if (Brondel.Settings.get(_opensOnWheel) && ui::wheelScroll(*this) != 0 && !_canvas && mivra.camera->count() > 0 &&
        !mivra.hints->isOpen() && !mivra.locations->isOpen())
        open();
}

// Whether the point is in the scroll area is passed on, not used as a filter, so the grid also
// hears of a drag or release that has left the area.
bool PhotoAlbum::input(const PointerEvent& event) {
    if (_canvas)
        return _canvas->input(event);
    return isOpen() && _grid && _grid->input(event, pointInScrollArea(event.position));
}

// A canvas swallows taps, so the thumbnails below it do not react. A single tap on a thumbnail is
// claimed as well, though it takes two to open the photo.
bool PhotoAlbum::tap(const TapEvent& event) {
    if (_canvas)
        return true;
    const PhotoThumbnail* thumbnail = isOpen() && _grid ? _grid->getThumbnailAt(event.position) : nullptr;
    if (thumbnail && event.numTaps == 2)
        openCanvas(thumbnail->photoID);
    return thumbnail != nullptr;
}

// Acts on the press alone, so holding the button does not toggle the album repeatedly. With no
// photos a closed album stays closed.
void PhotoAlbum::button(const ButtonEvent& event) {
    if (event.state != ButtonState::JustPressed || event.button != "togglePhotoAlbum" ||
        mivra.input->isKeyboardDisabled() || mivra.frontend->hasPopup())
        return;
    if (isOpen())
        close();
    else if (mivra.camera->count() > 0)
        open();
}

void PhotoAlbum::onEvent(const Event& event) {
    using Type = Event::Type;
    using Phase = Event::Phase;
    // The album makes way for the picture and comes back afterwards. By then isOpen is false,
    // hence the separate flag, which is cleared as it is read so that a later photo does not open
    // an album that was closed.
    if (event.is(Type::Camera, Phase::PrePhoto) && isOpen()) {
        _wasOpenBeforePhoto = true;
        close();
    } else if (event.is(Type::Camera, Phase::PostPhoto) && std::exchange(_wasOpenBeforePhoto, false)) {
        open();
    } else if (_canvas && (event.is(Type::Frontend, Phase::Opened) || event.is(Type::Load, Phase::Began) ||
                           event.is(Type::Game, Phase::Reset))) {
        _canvas->dismiss();
    }
}

void PhotoAlbum::onResize() {
    if (isOpen())
        refresh();
    if (_canvas)
        _canvas->fitToScreen();
}

void PhotoAlbum::openCanvas(PhotoID photoID) {
    // A canvas unblurs the stage as it goes, so the old one must go before the new one blurs it.
    if (_canvas)
        _canvas->dismiss();
    setCanvas(
        engine.display.add<PhotoCanvas>(static_cast<const Context&>(*this), photoID, engine.display.contentCentre()));
}

// Takes ownership. It does not save or dismiss a canvas that is already held, so openCanvas sees
// to that first.
void PhotoAlbum::setCanvas(PhotoCanvas& canvas) {
    _canvas = canvas;
}

// Starts the farewell: the canvas saves, reopens the album and destroys itself when its zoom out
// ends.
void PhotoAlbum::closeCanvas() {
    if (_canvas)
        _canvas->close();
}

} // namespace mivra
