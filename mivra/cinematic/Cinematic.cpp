/*
 * Both bars are placed by a single inset, negative when they are out of view and positive when
 * they are in. `start` and `stop` go through `slideTo`, which either jumps or runs one named tween
 * per bar and then calls back. `_isStarted` is set at once by `start` but cleared by `stop` only
 * on arrival, so input stays blocked while the bars leave.
 */
#include "mivra/cinematic/Cinematic.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/transition/Transition.hpp"
#include "mivra/messages/Messages.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"

namespace mivra {

namespace {

constexpr std::string_view topTween = "cinematic-topBar";
constexpr std::string_view bottomTween = "cinematic-bottomBar";

} // namespace

Cinematic::Cinematic(const Context& context) : Manager(context), _layer(engine.display.add<platform::Group>()) {
    const Value config = readConfig("cinematic");
    _barSize = config["barSize"].real(40);
    _transitionTime = config["transitionTime"].number(500);
    for (auto* bar : {&_topBar, &_bottomBar}) {
        auto& rect = _layer->add<platform::Rect>(Size{});
        rect.fillColour = Colour::grey(0);
        *bar = rect;
    }
    // With a bar size of 40 the centres lie 20 outside the screen, so the bars just touch its
    // edges from beyond.
    place(-_barSize / 2);
}

void Cinematic::update(float) {
    // The window may have changed its shape.
    if (!Brondel.Transition.get(bottomTween))
        place(_topBar->y);
    // Raised every frame, as other objects may have been added above. Messages follow, so they
    // stay readable over the bars.
    if (_isStarted) {
        toFront();
        mivra.messages->toFront();
    }
}

void Cinematic::toFront() {
    _layer->toFront();
}

void Cinematic::start(Callback onComplete, bool instant) {
    _isStarted = true;
    mivra.hud->hide();
    mivra.inventory->hide();
    mivra.theatre->clearPrimaryProp();
    // Half a bar inside the safe area: a size of 40 and a safe edge at 10 put the centre at 30,
    // and the top bar covers 10 to 50.
    slideTo(_barSize / 2 + engine.display.safeBounds().yMin, instant, std::move(onComplete));
}

void Cinematic::stop(Callback onComplete, bool instant) {
    slideTo(-_barSize / 2, instant, [this, onComplete = std::move(onComplete)] {
        _isStarted = false;
        mivra.hud->show();
        mivra.inventory->show();
        if (onComplete)
            onComplete();
    });
}

void Cinematic::slideTo(float inset, bool instant, Callback onArrival) {
    // Drops a slide that is still running together with its callback, so an interrupted `stop`
    // cannot bring the HUD back later.
    cancelSlide();
    const auto finish = [this, inset, onArrival = std::move(onArrival)] {
        place(inset);
        // The top bar's tween may not have ended yet and would move the bar again. This must
        // precede `onArrival`, which may start a new slide that would otherwise be cancelled.
        cancelSlide();
        if (onArrival)
            onArrival();
    };
    if (instant) {
        finish();
        return;
    }
    Brondel.Transition.to(*_topBar, {.time = _transitionTime, .y = inset}, topTween);
    // Only this tween carries `finish`, so the callback runs once. `update` watches the same tween
    // to tell whether a slide is under way.
    Brondel.Transition.to(*_bottomBar,
                          {.time = _transitionTime, .y = engine.display.contentHeight() - inset, .onComplete = finish},
                          bottomTween);
}

void Cinematic::place(float inset) {
    const Size content = engine.display.contentSize();
    _topBar->setPosition({content.width / 2, inset});
    _bottomBar->setPosition({content.width / 2, content.height - inset});
    // Twice the content width, so the bars also cover screen space to the left and right of the
    // content area.
    for (const auto& bar : {_topBar, _bottomBar})
        bar->setSize({2 * content.width, _barSize});
}

void Cinematic::cancelSlide() {
    Brondel.Transition.cancel(topTween);
    Brondel.Transition.cancel(bottomTween);
}

} // namespace mivra
