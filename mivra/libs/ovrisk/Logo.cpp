/*
 * Stacks six shadowed pictures into one logo, then keeps each slipping sideways and gliding back
 * through a tween whose end starts the next.
 */
#include "mivra/libs/ovrisk/Logo.hpp"

#include "platform/Engine.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/time/Scheduler.hpp"

#include <fmt/core.h>

namespace ovrisk {

namespace {
/// Where each segment rests in a logo that "startsFixed".
constexpr std::array<float, 6> fixedPlaces{0, -3, 0, -3, 0.5f, -3};
} // namespace

Logo::Logo(platform::Display& display, platform::Engine& engine, const Params& params)
    : Group(display), _engine(engine), _random(engine.seed) {
    // Each pass adds one pair, so the file number, read before adding, runs from 1 to 6.
    for (const float fixedX : fixedPlaces) {
        const platform::Path picture = assetPath(fmt::format("images/logo/{}.png", numChildren() + 1));
        const auto addPicture = [&](platform::Group & pair) -> auto& {
            return pair.add<platform::Image>(picture, Size{params.logo.size, params.logo.size});
        };
        auto& segment = addShadowed(*this, params.colours.primary, params.colours.secondary,
                                    Point{0.5f, 1} * params.shadowHeight, addPicture);
        segment.x = params.logo.startsFixed ? fixedX : 0;
    }
}

// Reads each resting place before the first slip moves the segment.
void Logo::startJitter() {
    for (platform::DisplayObject* segment : children())
        jitter(*segment, segment->x);
}

// Jumps to a whole x from -2 to 2, waits 100 to 150 ms, then glides back in 25 to 50 ms. Passing
// `restX` along keeps the slips from adding up.
void Logo::jitter(platform::DisplayObject& segment, float restX) {
    const int left = draw(1, 2);
    segment.x = float(draw(-left, draw(1, 2)));
    _engine.scheduler.to(segment, {.time = double(draw(25, 50)),
                                   .delay = double(draw(100, 150)),
                                   .transition = platform::easing::inOutQuad,
                                   .x = restX,
                                   .onComplete = [this, &segment, restX] { jitter(segment, restX); }});
}

} // namespace ovrisk
