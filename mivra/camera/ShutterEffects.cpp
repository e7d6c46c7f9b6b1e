/*
 * Taking a photo shows as two independent animations, timed as multiples of one configured time.
 * `flash` lays a sheet over the screen and fades it, while `fly` builds a framed print, shrinks it
 * in the middle of the screen and hands over to `flyToButton`, which sends it to the HUD and then
 * reports its arrival. `_flash` and `_print` hold the objects while they are animated, and
 * `cancel` lets go of both, which ends the sequence without a report.
 */
#include "mivra/camera/ShutterEffects.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/ui/Overlays.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Snapshot.hpp"
#include "platform/time/Scheduler.hpp"

namespace mivra {

namespace {

// As multiples of the configured time.
constexpr double shrinkDelay = 1 / 1.6;
// With the default time of 250, the print waits 156.25, shrinks for 250, waits 300 more and flies
// for 500, so it arrives after about 1206.
constexpr double flightDelay = 1.2;
constexpr double flightTime = 2;

constexpr float arrivalScale = 0.01f;

} // namespace

ShutterEffects::ShutterEffects(const Context& context, const Value& display)
    : Context(context),
      _time(display["time"].number(250)),
      _scale(display["scale"].real(0.75f)),
      _borderSize(display["borderSize"].real(0)) {}

void ShutterEffects::flash() {
    const Bounds screen = engine.display.screenBounds();
    auto& sheet = engine.display.add<platform::Rect>(screen.size());
    sheet.setPosition(screen.centre());
    if (!Brondel.Settings.get("graphicsUseSnapshots"))
        sheet.fillColour = ui::inColourMode(*this, Colour::grey(1));
    _flash = sheet;
    // The sheet stays at full strength for one configured time and fades during the next, so it is
    // gone after two.
    engine.scheduler.to(sheet, {.time = _time, .delay = _time, .alpha = 0, .onComplete = [this] { _flash.reset(); }});
}

void ShutterEffects::fly(const platform::Path& photo, Size size, std::function<void()> onArrival) {
    // The border size covers both sides together: 20 around a photo of 400 by 300 makes a frame of
    // 420 by 320.
    const Size framed{size.width + _borderSize, size.height + _borderSize};
    if (Brondel.Settings.get("graphicsUseSnapshots") && !Brondel.Device.isConsole())
        _print = engine.display.add<platform::Snapshot>(framed);
    else
        _print = engine.display.add<platform::Group>();
    _print->setPosition(engine.display.contentCentre());

    platform::Group& layers = *_print->asGroup();
    // With borders switched off the frame is still added, but fully transparent. It goes in before
    // the photo, which would otherwise be covered.
    layers.add<platform::Rect>(framed).fillColour.a = Brondel.Settings.get("cameraPhotoBordersEnabled") ? 1 : 0;
    layers.add<platform::Image>(photo, size);

    engine.scheduler.to(*_print, {.time = _time,
                                  .delay = _time * shrinkDelay,
                                  .xScale = _scale,
                                  .yScale = _scale,
                                  .onComplete = [this, onArrival = std::move(onArrival)] { flyToButton(onArrival); }});
}

void ShutterEffects::flyToButton(const std::function<void()>& onArrival) {
    // Looked up when the flight begins, so a button that moved during the shrinking is still met.
    // Without a button the print heads for the bottom right corner.
    const HudButton* button = mivra.hud->getButton("camera");
    const Point target =
        button ? button->localToContent({}) : Point{engine.display.contentWidth(), engine.display.contentHeight()};
    // `onArrival` is copied into this callback, because the reference belongs to the callback of
    // the shrinking, which is finished long before the print arrives.
    engine.scheduler.to(*_print, {.time = _time * flightTime,
                                  .delay = _time * flightDelay,
                                  .x = target.x,
                                  .y = target.y,
                                  .xScale = arrivalScale,
                                  .yScale = arrivalScale,
                                  .alpha = 0,
                                  .onComplete = [this, onArrival] {
                                      // Released before the report, so that a new print started
                                      // from within `onArrival` is not thrown away here.
                                      _print.reset();
                                      onArrival();
                                  }});
}

void ShutterEffects::hidePrint() {
    if (_print)
        _print->isVisible = false;
}

void ShutterEffects::cancel() {
    _print.reset();
    _flash.reset();
}

// The flash is raised last, so it lies over the print.
void ShutterEffects::toFront() {
    if (_print)
        _print->toFront();
    if (_flash)
        _flash->toFront();
}

} // namespace mivra
