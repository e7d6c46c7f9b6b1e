/*
 * Keeps a queue of banners, made from the configuration and, on request, from a built-in camera
 * tutorial, and hands each event on to them. The banners decide for themselves when to show and
 * when to go; this code holds what they share. They sit in one group, so hiding, raising or
 * lowering that group moves them all together. Starting to load a slot empties the queue and
 * builds it anew.
 */
#include "mivra/notifications/Notifications.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/flags/Flags.hpp"
#include "mivra/hints/Hints.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/notifications/Notification.hpp"
#include "mivra/photoAlbum/PhotoAlbum.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/display/Display.hpp"

#include <algorithm>

namespace mivra {

namespace {

// The steps hand over to one another through shared events: picking up "cameraAndPhotoAlbum"
// clears the first and brings the second, and PhotoEditing clears "editPhoto" and brings
// "drawOnPhoto". A change to one step's trigger may therefore leave a gap or an overlap at its
// neighbour. The tutorial switch and the stages are not written here, since setUpCameraTutorial
// sets them on each step.
constexpr std::string_view cameraTutorial = R"([
    {"id": "pickupCamera", "text": "|Pick up the camera and photo album.|",
     "showOnFlag": {"name": "showTutorial", "value": true, "stage": "game"}, "clearOnPickup": "cameraAndPhotoAlbum"},
    {"id": "takePhoto", "text": "|Press the Camera to take a photo.|",
     "showOnPickup": "cameraAndPhotoAlbum", "clearOnPhoto": true},
    {"id": "viewPhoto", "text": "|Press the Album to view your photo.|",
     "showOnFirstPhoto": true, "clearOnPhotoAlbumOpen": true},
    {"id": "editPhoto", "text": "|Press the Pen to draw on your photo.|",
     "showOnPhotoAlbumOpen": true, "clearOnPhotoEditing": true},
    {"id": "drawOnPhoto", "text": "|Write notes on your photo.|",
     "showOnPhotoEditing": true, "clearOnPhotoStopEditing": true, "clearOnPhotoDrawing": true, "clearOnPhotoPop": true},
    {"id": "clearPhoto", "text": "|Press the Clear button to start again.|",
     "showOnPhotoDrawing": true, "clearOnPhotoStopEditing": true, "clearOnPhotoCleared": true},
    {"id": "closePhoto", "text": "|Press the Cross button to close it.|",
     "showOnPhotoCleared": true, "clearOnPhotoStopEditing": true},
    {"id": "popoutPhoto", "text": "|Press the Arrow to pop your photo out.|",
     "showOnPhotoEdited": true, "clearOnPhotoPop": true},
    {"id": "movePhoto", "text": "|Drag the photo around or use the buttons to rotate/resize it.|",
     "showOnPhotoPop": true, "clearOnPhotoMove": true, "clearOnPhotoClose": true},
    {"id": "deletePhoto", "text": "|Press the Bin to delete your photo.|",
     "showOnPhotoMove": true, "clearOnPhotoDelete": true, "clearOnPhotoClose": true}
])";

} // namespace

// The subscriptions are the last members, so they are destroyed first, and the banners go before
// the group that holds them.
Notifications::Notifications(const Context& context)
    : Manager(context),
      _config(readConfig("notifications")),
      _group(engine.display.add<platform::Group>()),
      _events(engine.events.on(this, &Notifications::onEvent)),
      _resizes(engine.events.on<platform::ResizeEvent>([this](const auto&) { redraw(); })) {}

// Defined here because the header merely declares Notification and Group, which must be complete
// where their owners are destroyed.
Notifications::~Notifications() = default;

// Also run by reset and at the start of a load, each time on an emptied queue; otherwise add would
// skip the IDs still in it.
void Notifications::postInit() {
    for (const Value& entry : _config["notifications"].list())
        add(NotificationParams::parse(entry));
}

// The switch is remembered so that a load can bring the course back.
void Notifications::setUpCameraTutorial() {
    _hasCameraTutorial = true;
    const Value steps = Value::parse(cameraTutorial);
    // Taken by value, since two keys are set on the step before it is parsed.
    for (Value step : steps.list()) {
        step.set("isTutorial", true);
        step.set("onlyInStage", _config["cameraTutorialStages"]);
        add(NotificationParams::parse(step));
    }
}

// Forgets what was shown and cleared before the banners are made again, so that they count as new.
// Unlike a load, it also forgets the camera tutorial, which must then be set up again.
void Notifications::reset() {
    _queue.clear();
    _hasCameraTutorial = false;
    mivra.flags->set(Notification::shownFlag, Value::Map{});
    mivra.flags->set(Notification::clearedFlag, Value::Map{});
    postInit();
}

void Notifications::onEvent(const Event& event) {
    // Another slot has seen other banners: those on the screen must go, and those cleared here must be back.
    if (event.is(Event::Type::Load, Event::Phase::Began)) {
        _queue.clear();
        // The configured banners come first, so if a tutorial step has the same ID as one of them,
        // add keeps the configured one.
        postInit();
        if (_hasCameraTutorial)
            setUpCameraTutorial();
    }
    // Fetched after the rebuild, so new banners hear of the load too. One that is added while the
    // event goes round is not in the copy and misses it.
    for (Notification* banner : banners())
        banner->onEvent(event);
}

std::vector<Notification*> Notifications::banners() const {
    std::vector<Notification*> banners;
    banners.reserve(_queue.size());
    for (const Owned<Notification>& banner : _queue)
        banners.push_back(banner.get());
    return banners;
}

// The ID is a banner's identity: if it is taken, the new parameters are dropped and the banner in
// the queue stays as it is.
std::optional<std::string> Notifications::add(NotificationParams params) {
    if (get(params.id))
        return {};
    const Notification::Style style{_config["font"].text(), _config["clearSpeed"].number(500)};
    auto& banner =
        engine.lifetimes.make<Notification>(static_cast<const Context&>(*this), std::move(params), style, *_group);
    // The parameters have been moved from, so the ID is read back from the banner.
    return _queue.emplace_back(banner)->getID();
}

// The pointer is borrowed from the queue and must not be kept beyond the banner's removal or the
// next load. As add refuses duplicates, the first match is the sole one.
Notification* Notifications::get(std::string_view id) const {
    const auto found = std::ranges::find_if(_queue, [&](const auto& banner) { return banner->getID() == id; });
    return found == _queue.end() ? nullptr : found->get();
}

void Notifications::clear(std::string_view id) {
    if (Notification* banner = get(id))
        banner->clear();
}

// Erasing shifts the later banners in the queue, so this must not run inside a loop over the queue
// itself.
bool Notifications::remove(std::string_view id) {
    return std::erase_if(_queue, [&](const auto& banner) { return banner->getID() == id; }) > 0;
}

// Waiting banners and those already sliding out are not counted: five in the queue with two
// showing give 2.
int Notifications::getVisibleCount() const {
    return int(std::ranges::count_if(_queue, [](const auto& banner) { return banner->isVisible(); }));
}

void Notifications::nudgeDown() {
    for (const Owned<Notification>& banner : _queue)
        banner->nudgeDown();
}

void Notifications::nudgeUp() {
    for (const Owned<Notification>& banner : _queue)
        banner->nudgeUp();
}

void Notifications::redraw() {
    for (const Owned<Notification>& banner : _queue)
        banner->redraw();
}

// Asks the newest banner first and stops at the first that takes the event, so one press does not
// reach two.
bool Notifications::input(const PointerEvent& event) {
    // An item in hand passes over the banners, to be dropped on what lies beneath.
    if (!isVisible() || mivra.inventory->isPrimaryIconBeingDragged())
        return false;
    return std::any_of(_queue.rbegin(), _queue.rend(), [&](const auto& banner) { return banner->input(event); });
}

void Notifications::show() {
    // The menu may have changed the font or the colours meanwhile.
    if (!std::exchange(_group->isVisible, true))
        redraw();
}

// Hides the group alone. Events still reach the banners, which may change their state meanwhile.
void Notifications::hide() {
    _group->isVisible = false;
}

bool Notifications::isVisible() const {
    return _group->isVisible;
}

// The height is set afresh, not added to, so running this on each frame does not make the group
// drift.
void Notifications::update(float) {
    toFront();
    _group->y = lowering();
}

/// The hint panel's title and the album's first row stand where the banners do, so while either is open the banners
/// stand at the foot of the screen instead.
float Notifications::lowering() const {
    if (!mivra.hints->isOpen() && !mivra.photoAlbum->isOpen())
        return 0;
    // Stays empty while nothing is showing, which a plain 0 could not tell from a banner at height
    // 0.
    std::optional<float> highest;
    float lowest = 0;
    for (const Owned<Notification>& banner : _queue)
        if (banner->isVisible()) {
            // Uses the place a banner is bound for, not where it is in mid-slide. On content 320
            // high, banners at 20 and 50 give 320 - 20 - 50 = 250, so they stand at 270 and 300:
            // the lower one is 20 from the bottom. If the sum exceeds the height, the group stays
            // at 0.
            highest = std::min(highest.value_or(banner->place()), banner->place());
            lowest = std::max(lowest, banner->place());
        }
    // As far from the bottom as the top place is from the top.
    return highest ? std::max(0.f, engine.display.contentHeight() - *highest - lowest) : 0;
}

void Notifications::toFront() {
    _group->toFront();
}

} // namespace mivra
