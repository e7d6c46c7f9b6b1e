#pragma once

#include "mivra/Context.hpp"

namespace platform {
class DisplayObject;
struct Path;
} // namespace platform

namespace mivra {

/// What the player sees of taking a photo: a flash, and the print flying off into the HUD's camera button.
class ShutterEffects : private Context {
public:
    /// `display` is that part of "camera.cfg".
    ShutterEffects(const Context& context, const Value& display);

    void flash();
    /// `onArrival` is never called if the effects are cancelled first.
    void fly(const platform::Path& photo, Size size, std::function<void()> onArrival);
    /// The print flies on unseen, and still arrives.
    void hidePrint();
    void cancel();
    void toFront();

private:
    void flyToButton(const std::function<void()>& onArrival);

    double _time;
    float _scale;
    float _borderSize;
    Owned<platform::DisplayObject> _flash;
    Owned<platform::DisplayObject> _print;
};

} // namespace mivra
