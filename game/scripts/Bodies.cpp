/*
 * Prepares parts of a stage for the physics engine: a hidden rectangle with a static body, or the
 * traced outline of a picture, moved so that the picture's centre is the origin.
 */
#include "game/scripts/Bodies.hpp"

#include "platform/display/Display.hpp"
#include "platform/display/Group.hpp"
#include "platform/display/Shapes.hpp"

namespace game {

Body& addBlock(const Context& context, mivra::Stage& stage, const Block& block) {
    auto& shape = stage.getVisual().add<platform::Rect>(block.size);
    shape.setPosition(context.engine.display.contentCentre() + block.offset);
    shape.isVisible = false;
    return context.engine.physics.addBody(shape, BodyType::Static, {block.fixture});
}

std::vector<Point> outlineOf(const Context& context, const mivra::Stage& stage, std::string_view picture) {
    constexpr float coarseness = 2;

    const platform::Path path(fmt::format("{}/{}", stage.getPath(), picture));
    // A picture without a known size counts as 0 by 0, which leaves the corners unshifted.
    const Size size = context.engine.display.imageSize(path).value_or(Size{});
    std::vector<Point> outline = context.engine.display.traceOutline(path, coarseness);
    // In a picture of 100 by 60, the corner (0, 0) becomes (-50, -30).
    for (Point& corner : outline)
        corner -= Point{size.width, size.height} / 2;
    return outline;
}

} // namespace game
