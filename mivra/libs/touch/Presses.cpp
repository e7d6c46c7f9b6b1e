#include "mivra/libs/touch/Presses.hpp"

#include "platform/base/EventBus.hpp"

#include <limits>

namespace brondel {
namespace {

constexpr int mousePointer = std::numeric_limits<int>::min();

} // namespace

Presses::Presses(platform::EventBus& events, std::function<void(Point)> onRelease)
    : _onRelease(std::move(onRelease)),
      _mouse(events.on(this, &Presses::mouse)),
      _touches(events.on(this, &Presses::touch)) {}

void Presses::mouse(const platform::MouseEvent& event) {
    if (event.isPrimaryButtonDown)
        _starts.try_emplace(mousePointer, event.position);
    else
        release(mousePointer);
}

void Presses::touch(const platform::TouchEvent& event) {
    if (event.phase == platform::TouchPhase::Began)
        _starts[event.id] = event.position;
    else if (event.phase != platform::TouchPhase::Moved)
        release(event.id);
}

void Presses::release(int pointer) {
    // A copy is called, since the owner may well drop this object in answer.
    const auto onRelease = _onRelease;
    if (const auto press = _starts.extract(pointer))
        onRelease(press.mapped());
}

} // namespace brondel
