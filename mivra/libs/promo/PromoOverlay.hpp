#pragma once

#include "mivra/libs/touch/Presses.hpp"
#include "platform/display/Group.hpp"

namespace platform {
class Circle;
}

namespace brondel {

/// Covers the screen with a promotion's picture and a button that closes it.
class PromoOverlay final : public platform::Group {
public:
    explicit PromoOverlay(platform::Display& display);

    /// Adds the picture and the button; from then on a press is reported, with whether it was on the button.
    void present(const Value& promotion, platform::EventBus& events, std::function<void(bool isOnClose)> onPress);
    /// They are still kept from the game.
    void ignorePresses() { _ignoresPresses = true; }

private:
    void onDestroy() override;
    platform::Circle& addCloseButton(const Bounds& picture);

    std::optional<Presses> _presses;
    bool _ignoresPresses = false;
};

} // namespace brondel
