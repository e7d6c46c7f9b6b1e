/*
 * Turns one configuration entry into the parameters of a banner. Texts, delays, lists of names and
 * flag references are read straight into their fields. The plain switches are looked up in a table
 * that pairs each key with an event type, a phase and an action, and those that are set become
 * triggers.
 */
#include "mivra/notifications/NotificationParams.hpp"

namespace mivra {

namespace {

using Type = Event::Type;
using enum Event::Phase;
using enum NotificationParams::Action;

// One row of the table: a switch in the entry, and the trigger that it adds.
struct TriggerKey {
    const char* key;
    NotificationParams::Trigger trigger;
};

/// A banner that has two triggers for one event acts on them in this order.
constexpr TriggerKey triggerKeys[] = {
    {"clearOnPhoto", {Type::Camera, PrePhoto, Clear}},
    {"clearOnPhotoAlbumOpen", {Type::PhotoAlbum, Opened, Clear}},
    {"clearOnPhotoAlbumClose", {Type::PhotoAlbum, Closed, Clear}},
    {"clearOnPhotoStopEditing", {Type::Camera, PhotoStopEditing, Clear}},
    {"showOnPhotoAlbumOpen", {Type::PhotoAlbum, Opened, Show}},
    {"clearOnPhotoEditing", {Type::Camera, PhotoEditing, Clear}},
    {"showOnPhotoEditing", {Type::Camera, PhotoEditing, Show}},
    {"clearOnPhotoDrawing", {Type::Camera, PhotoDrawing, Clear}},
    {"showOnPhotoDrawing", {Type::Camera, PhotoDrawing, Show}},
    {"clearOnPhotoCleared", {Type::Camera, PhotoCleared, Clear}},
    {"showOnPhotoCleared", {Type::Camera, PhotoCleared, Show}},
    {"clearOnPhotoDelete", {Type::Camera, PhotoDeleted, Clear}},
    {"clearOnPhotoPop", {Type::Camera, PhotoPoppedOut, Clear}},
    {"showOnPhotoEdited", {Type::Camera, PhotoEdited, Show}},
    {"showOnPhotoPop", {Type::Camera, PhotoPoppedOut, Show}},
    {"clearOnPhotoMove", {Type::Flyer, Moved, Clear}},
    {"showOnPhotoMove", {Type::Flyer, Moved, Show}},
    {"clearOnPhotoClose", {Type::Flyer, Closed, Clear}},
    {"clearOnHintsOpen", {Type::Hints, Opened, Clear}},
    {"clearOnInventoryOpen", {Type::Inventory, Opened, Clear}},
    {"showOnInventoryOpen", {Type::Inventory, Opened, Show}},
    {"clearOnInventoryClose", {Type::Inventory, Closed, Clear}},
};

// Keeps "no such key" apart from a reference: an entry that tests false is not parsed and leaves
// the field unset.
std::optional<FlagReference> flagReferenceOf(const Value& entry) {
    return entry ? std::optional(FlagReference::parse(entry)) : std::nullopt;
}

} // namespace

NotificationParams NotificationParams::parse(const Value& entry) {
    // Designated initialisers must follow the order in which the struct declares its fields. The
    // two left out here, onlyInStage and triggers, are filled in below.
    NotificationParams params{.id = entry["id"].text(),
                              .text = entry["text"].text(),
                              .showAfterDelay = entry["showAfterDelay"].optionalReal(),
                              .isTutorial = entry["isTutorial"].boolean(),
                              .showOnPickup = entry["showOnPickup"].texts(),
                              .clearOnPickup = entry["clearOnPickup"].texts(),
                              .showOnStage = entry["showOnStage"].texts(),
                              .clearOnStage = entry["clearOnStage"].texts(),
                              .showOnFlag = flagReferenceOf(entry["showOnFlag"]),
                              .clearOnFlag = flagReferenceOf(entry["clearOnFlag"]),
                              .showOnFirstPhoto = entry["showOnFirstPhoto"].boolean()};
    // Left unset when the key is missing, so that no restriction stays distinct from an empty list
    // of stages.
    if (entry["onlyInStage"])
        params.onlyInStage = entry["onlyInStage"].texts();
    // Walks the table, not the entry, so the order of keys in the entry does not matter. The
    // tutorial's "drawOnPhoto" gets four triggers: clear on PhotoStopEditing, show on
    // PhotoEditing, clear on PhotoDrawing, clear on PhotoPoppedOut.
    for (const auto& [key, trigger] : triggerKeys)
        if (entry[key])
            params.triggers.push_back(trigger);
    return params;
}

} // namespace mivra
