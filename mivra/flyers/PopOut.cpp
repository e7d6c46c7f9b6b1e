/*
 * Wraps a picture in a named flyer, lays a larger grey mat behind it and drops it near the centre
 * of the screen.
 */
#include "mivra/flyers/PopOut.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/flyers/Flyer.hpp"
#include "mivra/flyers/Flyers.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/random/Random.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"
#include "platform/time/Clock.hpp"

#include <fmt/core.h>

namespace mivra {

namespace {

constexpr Colour matColour = Colour::grey(0.5f, 0.5f);
constexpr int scatter = 10;

} // namespace

Flyer* popOutPicture(const Context& context, Owned<platform::Group> picture, std::string_view subject,
                     std::function<void(FlyerButton)> onButton) {
    const Size size = picture->size();
    const std::string name = fmt::format("{}-{}", subject, context.engine.clock.epochSeconds());
    Flyer* flyer = context.mivra.flyers->createFlyer(
        picture.get(),
        {.name = name, .skipRelock = true, .resizable = true, .freeRoaming = true, .onButton = std::move(onButton)});
    if (!flyer)
        return nullptr;
    // Ownership passes only on success: if createFlyer returns null, the picture is still owned
    // here and is destroyed on return. Without this release it would be destroyed while the flyer
    // shows it.
    picture.release();

    platform::Group& visual = flyer->getVisual();
    // A 200 by 100 picture gets a 210 by 110 mat, which leaves a border of 5 on each side when the
    // two share a centre.
    auto& mat = visual.add<platform::Rect>(Size{size.width + popOutMat, size.height + popOutMat});
    mat.fillColour = matColour;
    mat.toBack();
    const auto stray = [&] { return float(context.Brondel.Random.inRange(-scatter, scatter)); };
    visual.setPosition(context.engine.display.contentCentre() + Point{stray(), stray()});
    return flyer;
}

} // namespace mivra
