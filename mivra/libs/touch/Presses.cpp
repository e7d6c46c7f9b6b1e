#include "mivra/libs/touch/Presses.hpp"

#include "platform/base/EventBus.hpp"

namespace brondel {

Presses::Presses(platform::EventBus& events, const Bounds& area, std::function<void(Point)> onRelease)
    : _area(area), _onRelease(std::move(onRelease)), _presses(events.on(this, &Presses::onPress)) {}

void Presses::onPress(const platform::PressEvent& event) {
    if (event.isDown && !event.isConsumed && _area.contains(event.position)) {
        event.isConsumed = true;
        _startsByTouch[event.touchID] = event.position;
    } else if (const auto press = _startsByTouch.extract(event.touchID); press && !event.isDown) {
        event.isConsumed = true;
        // A copy is called, since the owner may well drop this object in answer.
        const auto onRelease = _onRelease;
        onRelease(press.mapped());
    }
}

} // namespace brondel
