#pragma once

#include "platform/files/Path.hpp"

#include <functional>
#include <variant>

namespace platform {
class DisplayObject;
}

namespace mivra {

/// A picture to load, or an object that the flyer takes over.
using FlyerContent = std::variant<platform::Path, platform::DisplayObject*>;

enum class FlyerButton { Close, Delete, Rotate, Scale };

struct FlyerParams {
    /// A random one when empty.
    std::string name = {};
    /// Keeps the locked snap groups from coming back with this flyer.
    bool skipRelock = false;
    /// Two fingers turn and resize it.
    bool resizable = false;
    /// It has corner buttons and goes anywhere, where otherwise it would lie on the examine panel.
    bool freeRoaming = false;
    /// Called when the close, delete or rotate button is released; after the first two the flyer has gone.
    std::function<void(FlyerButton)> onButton = {};
};

struct FlyerDefinition {
    std::string path;
    /// Shifts the picture to the right of the flyer's position.
    float contentOffset = 0;
    /// Added to the flyer's left and right edges where they meet the examine panel's.
    float xMinOffset = 0;
    float xMaxOffset = 0;
};

} // namespace mivra
