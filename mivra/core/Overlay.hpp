#pragma once

#include "mivra/Context.hpp"

namespace platform {
class DisplayObject;
}

namespace mivra {

/// A picture laid over the whole game in place of the HUD, for taking promotional shots.
class Overlay : Context {
public:
    Overlay(const Context& context, const Value& config);

private:
    void update();

    Point _stageOffset;
    Owned<platform::DisplayObject> _image;
    Subscription _frames;
};

} // namespace mivra
