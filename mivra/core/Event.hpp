#pragma once

#include "mivra/Context.hpp"
#include "mivra/libs/input/ButtonEvent.hpp"

namespace platform {
class DisplayObject;
struct TapEvent;
} // namespace platform

namespace mivra {

using brondel::ButtonEvent;
using brondel::ButtonState;
using platform::TapEvent;

/// The news that managers, stages and props tell each other through `engine.events`.
struct Event {
    enum class Type {
        Save,              ///< Began, Ended
        Load,              ///< Began, Ended
        Game,              ///< Reset
        RefreshModeFilter, ///< no phase
        Flag,              ///< Set: flag, value, slot, stage
        Stage,             ///< Loaded: stage
        Input,             ///< PoiJump: position, id, wasForced
        Camera,            ///< the photo phases; PhotoTaken: id, isFirstPhoto; PhotoDeleted: id
        Inventory,         ///< Opened, Closed; Pickup, Selected, Deselected: id
        Hints,             ///< Opened, Closed
        PhotoAlbum,        ///< Opened, Closed
        Message,           ///< Shown: message
        Flyer,             ///< Moved; GroupLocked: group
        Frontend,          ///< Opened, Closed
        Setting,           ///< Began, End: setting, value, dontSave
    };

    enum class Phase {
        None,
        Began,
        End,
        Ended,
        Reset,
        Set,
        Loaded,
        PoiJump,
        PrePhoto,
        PostPhoto,
        PhotoTaken,
        PhotoDeleted,
        PhotoEditing,
        PhotoPoppedOut,
        PhotoDrawing,
        PhotoCleared,
        PhotoStopEditing,
        PhotoEdited,
        Pickup,
        Selected,
        Deselected,
        Opened,
        Closed,
        Shown,
        Moved,
        GroupLocked,
    };

    Type type;
    Phase phase = Phase::None;
    std::string id = {};
    std::string flag = {};
    std::string setting = {};
    Value value = {};
    std::string slot = {};
    /// A stage's name, or the scope of a stage flag.
    std::string stage = {};
    std::string message = {};
    std::string group = {};
    Point position = {};
    bool wasForced = false;
    bool isFirstPhoto = false;
    bool dontSave = false;

    bool is(Type wantedType, Phase wantedPhase) const { return type == wantedType && phase == wantedPhase; }
};

/// A finger, or the pointer as it stands in this frame.
struct PointerEvent {
    /// In content coordinates.
    Point position = {};
    /// None for a pointer that only hovers.
    std::optional<ButtonState> phase = {};
    /// Only real touches have one.
    std::optional<int> id = {};
    bool wasTouch = false;
    /// A touch that was made from the action "interact".
    bool wasFromButton = false;
    /// Only in the once-a-frame chain, whose record has no phase: the state of the first input of "interact".
    std::optional<ButtonState> state = {};
    /// The visual of the prop that the theatre found under the pointer.
    Handle<platform::DisplayObject> target = {};
};

} // namespace mivra
