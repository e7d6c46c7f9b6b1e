/*
 * Shows a text label and hides it again through a delayed task. The label is made on the first
 * show and then reused, so toFront and onEvent must allow for there being none yet. Camera events
 * take it out of sight before a photograph and settle afterwards whether it returns.
 */
#include "mivra/core/SavingIndicator.hpp"

#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/fonts/Fonts.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Text.hpp"
#include "platform/time/Scheduler.hpp"

namespace mivra {

namespace {

constexpr double showTime = 1000;
constexpr Point margin = {5, 1};

} // namespace

SavingIndicator::SavingIndicator(const Context& context)
    : Context(context), _events(engine.events.on(this, &SavingIndicator::onEvent)) {}

void SavingIndicator::show() {
    if (!_label) {
        _label = engine.display.add<platform::Text>(platform::TextOptions{
            .text = "|Saving game...|", .font = Brondel.Fonts.get("tarrowby"), .fontSize = 8, .width = 100});
        _label->alpha = 0.75f;
    }
    _label->isVisible = true;
    // Half the label's size is added because it is placed by its centre: from a left edge of 0, a
    // width of 100 gives 50 + 5 = 55.
    _label->x = engine.display.safeBounds().xMin + _label->width() / 2 + margin.x;
    _label->y = engine.display.contentHeight() - _label->height() / 2 - margin.y;
    _hideTimer = engine.scheduler.performWithDelay(showTime, [this] { _label->isVisible = false; });
}

void SavingIndicator::toFront() {
    if (_label)
        _label->toFront();
}

void SavingIndicator::onEvent(const Event& event) {
    if (!_label || event.type != Event::Type::Camera)
        return;
    if (event.phase == Event::Phase::PrePhoto)
        _label->isVisible = false;
    else if (event.phase == Event::Phase::PostPhoto)
        _label->isVisible = bool(_hideTimer);
}

} // namespace mivra
