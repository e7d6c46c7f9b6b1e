#pragma once

#include "mivra/core/InputRouter.hpp"

namespace platform {
class Rect;
}

namespace ovrisk {
class Ovrisk;
}

namespace mivra {

/// The game's frame: it ticks the managers in their order, routes the pointer, minds the cursor and autosaves.
class MainLoop : Context {
public:
    MainLoop(const Context& context, const ovrisk::Ovrisk& splash);

    /// The frames since the splash went.
    std::int64_t frames() const { return _frames; }

private:
    void enterFrame();
    void runGame();
    void countPlayTime();
    void updateManagers(float dt);
    void showSafeArea();
    void updateCursor();
    void autosave();

    const ovrisk::Ovrisk& _splash;
    InputRouter _router;
    brondel::SettingKey _isTrailerMode{"debugTrailerModeEnabled"};
    brondel::SettingKey _isCursorDisabled{"cursorDisabled"};
    brondel::SettingKey _autosaves{"autosaveEnabled"};
    std::int64_t _frames = 0;
    Owned<platform::Rect> _safeArea;
    Subscription _frameEvents;
    Subscription _systemEvents;
};

} // namespace mivra
