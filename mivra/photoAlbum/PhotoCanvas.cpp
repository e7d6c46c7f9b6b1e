/*
 * Shows one photo enlarged, lets the player draw on it, and saves the ink as a separate picture of
 * notes. The photo lies at the bottom; above it a notes group holds the page saved earlier and the
 * strokes of this session. The constructor zooms the canvas in, and drawing is possible once that
 * has ended. Closing and dismissing both go through stopEditing, which saves and announces the end
 * once; the first then zooms out to the album, the second leaves at once.
 */
#include "mivra/photoAlbum/PhotoCanvas.hpp"

#include "mivra/camera/Camera.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/flags/Flags.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/input/Input.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/colour/Colour.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/photoAlbum/PhotoAlbum.hpp"
#include "mivra/photoAlbum/Prints.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "mivra/ui/Button.hpp"
#include "mivra/ui/Overlays.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/base/Log.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/files/Files.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/Scheduler.hpp"

#include <algorithm>

namespace mivra {

namespace {

constexpr std::string_view section = "canvas";
constexpr std::string_view fallbackPenColour = "#74c3c";
constexpr double zoomTime = 250;
constexpr float foldedScale = 0.1f;
constexpr float buttonScale = 1.5f;
constexpr float blurSize = 20;
constexpr float blurSigma = 140;
/// The sharpness of notes on a photo that cannot be read.
constexpr float fallbackPixelsPerUnit = 2;

// What happens on the canvas is told as Camera events, the type that the tutorial banners' photo
// triggers wait for.
void announce(const Context& context, Event::Phase phase) {
    context.engine.events.dispatch(Event{Event::Type::Camera, phase});
}

} // namespace

PhotoCanvas::PhotoCanvas(platform::Display& display, const Context& context, PhotoID photoID, Point origin)
    : Group(display),
      Context(context),
      _photoID(photoID),
      _size(display.contentSize()),
      _penSize(Brondel.Settings.get("photoAlbumPenSize").real(2)) {
    prints::addPhoto(context, *this, photoID, _size).strokeWidth = 2;
    _notes = add<platform::Group>();
    // Transparent, but as large as the photo, so that the group keeps its full size however little
    // is drawn. Without it the saved picture would shrink to the ink and no longer match the
    // photo.
    _notes->add<platform::Rect>(_size).fillColour.a = 0;
    // May be null, so each use of the page checks for it.
    _page = prints::addNotes(context, *_notes, photoID, _size);
    _strokes = _notes->add<platform::Group>();
    addButtons();
    choosePenColour(true);
    blurStage();

    // The final scale and position must be set before the tween, which starts from the small
    // values given and ends at those the canvas has now.
    fitToScreen();
    engine.scheduler.from(*this, {.time = zoomTime,
                                  .x = origin.x,
                                  .y = origin.y,
                                  .xScale = foldedScale,
                                  .yScale = foldedScale,
                                  .onComplete = [this] { onLoad(); }});

    // A photo without a stored index starts at 1, the newest notes.
    _editIndex = mivra.flags->get(editIndexFlag()).integer(1);
    showNotes(_editIndex);
    _events = engine.events.on<Event>([this](const Event& event) {
        if (event.type == Event::Type::RefreshModeFilter)
            choosePenColour(!Brondel.Settings.get("graphicsUseSnapshots"));
    });
}

// The size in units stays as it was when the canvas was made, and a resize changes the scale
// alone, so strokes keep their coordinates. With a share of 0.9, a size 480 wide and a screen of
// 960 without a status bar, xScale is 0.9 * 960 / 480 = 1.8. Width and height are scaled
// separately and may differ.
void PhotoCanvas::fitToScreen() {
    const Size screen = engine.display.screenBounds().size();
    const float share = mivra.photoAlbum->getConfig().canvasSize;
    xScale = share * (screen.width + ui::androidStatusBarHeight(*this)) / _size.width;
    yScale = share * (screen.height + 2 * engine.display.safeBounds().yMin) / _size.height;
    setPosition(engine.display.contentCentre());
}

// Unsubscribes before anything is taken apart. The stage is unblurred here, so it becomes sharp
// again whichever way the canvas goes.
void PhotoCanvas::onDestroy() {
    _events.reset();
    if (_blurredStage)
        _blurredStage->setFilter(nullptr);
    Group::onDestroy();
}

// Runs when the zoom in has ended. Until then input swallows presses and update leaves the HUD
// alone.
void PhotoCanvas::onLoad() {
    _state = State::Loaded;
    mivra.photoAlbum->close();
    mivra.hud->hide();
    // After the album, which hands navigation back to the stage as it closes.
    mivra.input->setCurrentPOISection(section);
}

void PhotoCanvas::update() {
    toFront();
    // Some stages show the HUD on every frame.
    if (_state == State::Loaded)
        mivra.hud->hide();
}

void PhotoCanvas::addButtons() {
    const AlbumConfig& config = mivra.photoAlbum->getConfig();
    const float inset = config.photoButtonSize;
    // The text decides the kind of button: without one it has an icon and is visible, with one it
    // starts hidden. Positions count from the canvas's centre: at 480 by 320 with an inset of 20,
    // "close" stands at 220, -140.
    const auto addButton = [&](const std::string& id, float x, const std::string& text, void (PhotoCanvas::*action)()) {
        ui::Button& button =
            ui::newButton(*this, {.id = id,
                                  .parent = this,
                                  .width = buttonScale * inset,
                                  .height = buttonScale * inset,
                                  .text = text,
                                  .font = config.font,
                                  .fontSize = 36,
                                  .icon = text.empty() ? "images/photoAlbum/button-" + id + "-default.png" : "",
                                  .x = x,
                                  .y = inset - _size.height / 2,
                                  .isVisible = text.empty(),
                                  .onRelease = [this, action](const std::string&) { (this->*action)(); }});
        _buttons.emplace_back(button);
        // Registered under the canvas's own section, which onLoad makes current later.
        mivra.input->registerPointOfInterest(section, button, id + "Button");
    };
    addButton("close", _size.width / 2 - inset, "", &PhotoCanvas::close);
    addButton("clear", inset - _size.width / 2, "", &PhotoCanvas::clear);
    addButton("undo", -inset, "<-", &PhotoCanvas::undo);
    addButton("redo", inset, "->", &PhotoCanvas::redo);
}

ui::Button* PhotoCanvas::getButton(std::string_view id) const {
    return ui::findButton(_buttons, id);
}

// When the setting is off the stage handle stays empty, and onDestroy then has no filter to
// remove. A strength of 0.5 gives a blur size of 10 and a sigma of 70.
void PhotoCanvas::blurStage() {
    if (!Brondel.Settings.get("stageOutOfFocusBlurEnabled"))
        return;
    const float strength = Brondel.Settings.get("stageOutOfFocusBlurStrength").real(1);
    _blurredStage = mivra.theatre->getCurrentStage();
    if (_blurredStage)
        _blurredStage->setFilter({"filter.blurGaussian",
                                  {{"horizontal.blurSize", blurSize * strength},
                                   {"horizontal.sigma", blurSigma * strength},
                                   {"vertical.blurSize", blurSize * strength},
                                   {"vertical.sigma", blurSigma * strength}}});
}

// Two colours are kept: the ink as it is to be saved, and the pen as it looks on the screen, which
// may follow the colour mode. showInk swaps one for the other.
void PhotoCanvas::choosePenColour(bool followsColourMode) {
    _inkColour = brondel::Colour::hexToRGB(Brondel.Settings.get("photoAlbumPenColor").text())
                     .value_or(*brondel::Colour::hexToRGB(fallbackPenColour));
    _penColour = followsColourMode ? ui::inColourMode(*this, _inkColour) : _inkColour;
}

// Claims each event, so that nothing beneath the canvas reacts, even while it zooms.
bool PhotoCanvas::input(const PointerEvent& event) {
    if (_state != State::Loaded)
        return true;

    // A stroke in progress comes before the buttons, so drawing across one does not press it.
    if (_stroke) {
        continueStroke(event);
    } else if (event.phase == ButtonState::JustReleased && std::exchange(_isPressedOutside, false)) {
        // Closing takes both a press and a release outside. A press outside that is dragged back
        // onto the photo does nothing.
        if (!contentBounds().contains(event.position))
            close();
    } else if (!offerToButtons(event) && event.phase == ButtonState::JustPressed) {
        _isPressedOutside = !contentBounds().contains(event.position);
        if (!_isPressedOutside) {
            announce(*this, Event::Phase::PhotoDrawing);
            _stroke = Stroke{Press(event)};
            // Draws straight away, so a mere tap leaves a dot.
            drawAt(event.position);
        }
    }
    return true;
}

// Hidden buttons are passed over, and a press on their place draws instead.
bool PhotoCanvas::offerToButtons(const PointerEvent& event) {
    return std::ranges::any_of(_buttons, [&](const auto& button) { return button->isVisible && button->input(event); });
}

void PhotoCanvas::continueStroke(const PointerEvent& event) {
    if (_stroke->press.isEndedBy(event)) {
        _stroke.reset();
        showNotes(_editIndex);
    } else if (++_stroke->moves % std::max(1, Brondel.Settings.get("cameraEditingAccuracy").integer(1)) == 0) {
        // Drawn on every nth move: with an accuracy of 3, seven moves draw the third and the
        // sixth. The lower limit of 1 prevents a remainder by zero.
        drawAt(event.position);
    }
}

// Points beyond the edge are dropped, not moved to it. With a pen of 2 on 480 by 320, x may reach
// 238 and y 158 either side of the centre. The last point is kept meanwhile, so a stroke that
// leaves and returns is joined by a straight line.
void PhotoCanvas::drawAt(Point screenPoint) {
    // Ink over the edge would enlarge the saved picture, and so shift the notes against the photo.
    const Bounds paper = Bounds::around({}, {_size.width - 2 * _penSize, _size.height - 2 * _penSize});
    if (const Point point = contentToLocal(screenPoint); paper.contains(point))
        draw(point);
}

void PhotoCanvas::draw(Point point) {
    // Stores the new point and yields the previous one, which is empty at the start of a stroke;
    // then there is a dot but no line.
    const std::optional<Point> last = _stroke ? std::exchange(_stroke->lastPoint, point) : std::nullopt;
    if (last == point)
        return;

    // As wide as the line, so the dots round off the ends and fill the corners between segments.
    auto& dot = _strokes->add<platform::Circle>(_penSize / 2);
    dot.setPosition(point);
    dot.fillColour = _penColour;
    mivra.applyModeFilter(dot);
    if (last) {
        auto& line = _strokes->add<platform::Line>(*last, point);
        line.strokeColour = _penColour;
        line.strokeWidth = _penSize;
        mivra.applyModeFilter(line);
    }
}

// Removes the saved notes as well as the ink on the screen, so it cannot be undone from here. The
// stored index becomes 0 and the one in memory 1; showNotes treats both as the newest.
void PhotoCanvas::clear() {
    announce(*this, Event::Phase::PhotoCleared);
    mivra.camera->clearNotes(_photoID);
    _strokes->destroyChildren();
    if (_page)
        _page->destroy();
    _editIndex = 1;
    showNotes(0);
}

// Index 1 or lower shows the saved page, a higher one hides it. The index is kept in a flag for
// each photo, so the next canvas on that photo starts from it.
void PhotoCanvas::showNotes(int index) {
    if (_page)
        _page->isVisible = index <= 1;
    mivra.flags->set(editIndexFlag(), index);
}

// Stops one step beyond the count: with two notes the index goes from 1 to 2 to 3 and stays there.
// Redo counts back down to 1.
void PhotoCanvas::undo() {
    _editIndex = std::min(_editIndex + 1, countNotes() + 1);
    showNotes(_editIndex);
}

void PhotoCanvas::redo() {
    _editIndex = std::max(_editIndex - 1, 1);
    showNotes(_editIndex);
}

std::string PhotoCanvas::editIndexFlag() const {
    return fmt::format("photoEditIndex-{}", _photoID);
}

bool PhotoCanvas::saveNotes() {
    // The newest note is the one that shows, so a clock that has been put back must not date this one earlier.
    const std::vector<NoteID> saved = mivra.camera->getNoteIDs(_photoID);
    // If the newest note is dated 150 and the clock says 100, the time is 150. The path then
    // equals that note's, and its file is written over.
    const std::int64_t time = std::max(engine.clock.epochSeconds(), saved.empty() ? 0 : saved.front().time);
    const platform::Path path = mivra.camera->getNotePath(_photoID, time);
    if (!writeNotes(path)) {
        engine.log.error("The notes on photo {} could not be saved: {}", _photoID, engine.files.lastError());
        return false;
    }
    // The path may have been used before, as when saving twice in one second, and a remembered
    // picture would then be out of date.
    engine.display.forgetImage(path);
    // Told to the camera after the file is written, so a failed save leaves no note without a
    // picture.
    mivra.camera->saveNotes(_photoID, time, path.name);
    return true;
}

bool PhotoCanvas::writeNotes(const platform::Path& path) {
    // Always with the photo's own pixels, whatever the window's size, so that saving again blurs nothing.
    const Size pixels =
        engine.display.imageSize(mivra.camera->getPhotoPath(_photoID)).value_or(_size * fallbackPixelsPerUnit);
    // Converts pixels into display units, so the easel is scaled until the notes cover as many
    // pixels as the photo has. A photo of 1920 by 1080 at a content scale of 0.25 gives 480 by 270
    // units; on a canvas of 480 by 320 the scales are 1 and 0.84375.
    const Size units = pixels * engine.display.contentScale();
    const Owned<platform::Group> easel = engine.display.add<platform::Group>();
    easel->xScale = units.width / _size.width;
    easel->yScale = units.height / _size.height;
    easel->setPosition({units.width / 2, units.height / 2});

    // A colour mode is for looking through. Saved into the notes, it would outlast the mode, and grow stronger in the
    // page each time.
    showInk(false);
    // The easel merely borrows the notes. They return to the canvas before the result is looked
    // at, so a failed save does not lose them.
    easel->insert(*_notes);
    const bool isSaved = engine.display.save(*easel, path, true);
    insert(1, *_notes);
    showInk(true);
    return isSaved;
}

// Switches between the look on the screen and the plain ink for saving. Lines carry their colour
// in the stroke and dots in the fill, hence the test. The page is a picture without a pen colour,
// so just its effect changes.
void PhotoCanvas::showInk(bool isTinted) {
    for (platform::DisplayObject* mark : _strokes->children()) {
        platform::Shape* shape = mark->asShape();
        if (!shape)
            continue;
        (dynamic_cast<platform::Line*>(shape) ? shape->strokeColour : shape->fillColour) =
            isTinted ? _penColour : _inkColour;
        isTinted ? mivra.applyModeFilter(*shape) : shape->effect.reset();
    }
    if (_page)
        isTinted ? mivra.applyModeFilter(*_page) : _page->effect.reset();
}

// The exchange lets the first call through alone, so a dismissal during the zoom out does not save
// or announce again. False means that editing had already ended.
bool PhotoCanvas::stopEditing() {
    if (std::exchange(_state, State::Closing) == State::Closing)
        return false;
    // If the zoom in is still running, its end would call onLoad, which would set the state back
    // to Loaded and close the album.
    engine.scheduler.cancelTweensOf(*this);
    // A failure is logged there and does not keep the canvas open.
    saveNotes();
    announce(*this, Event::Phase::PhotoStopEditing);
    mivra.hud->show();
    return true;
}

// PhotoStopEditing goes out before PhotoEdited, so the tutorial clears "closePhoto" before it
// brings "popoutPhoto". The canvas lives on until the zoom ends, but its state makes it ignore
// further input.
void PhotoCanvas::close() {
    if (!stopEditing())
        return;
    mivra.photoAlbum->open();
    announce(*this, Event::Phase::PhotoEdited);
    engine.scheduler.to(
        *this, {.time = zoomTime, .xScale = foldedScale, .yScale = foldedScale, .onComplete = [this] { destroy(); }});
}

void PhotoCanvas::dismiss() {
    // The result is ignored on purpose: a canvas that is already zooming out must still go now.
    // Closing the album afterwards also cancels the opening that close may have scheduled.
    stopEditing();
    mivra.photoAlbum->close();
    destroy();
}

} // namespace mivra
