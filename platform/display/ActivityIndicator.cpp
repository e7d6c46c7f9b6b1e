/*
 * Draws a wait sign from the canvas time alone: a tile, then twelve spokes turned about one
 * centre, with no state kept between frames.
 */
#include "platform/display/ActivityIndicator.hpp"

namespace platform {
namespace {

constexpr render::Box tile{Bounds::around({}, {52, 52}), 9};
constexpr Colour tileColour = Colour::grey(0, 0.7f);
constexpr render::Box spoke{Bounds::around({0, -11}, {2.5f, 8}), 1.25f};
constexpr int spokeCount = 12;
constexpr float turnsPerSecond = 1;

} // namespace

void drawActivityIndicator(render::Canvas& canvas, Point centre) {
    using render::Fill;
    using render::Transform;
    canvas.draw({Transform::placing(centre)}, {tile, Fill::plain(tileColour)});

    // The lit spoke steps 30 degrees twelve times a second; at 0.25 seconds it is spoke 3, at 90
    // degrees.
    const int lit = int(canvas.time * turnsPerSecond * spokeCount) % spokeCount;
    for (int behind = 0; behind < spokeCount; ++behind) {
        const float angle = 360.0f * float(lit - behind) / spokeCount;
        // The added 2 keeps the last spoke visible, at 1 - 11/14, about 0.21.
        const float alpha = 1 - float(behind) / (spokeCount + 2);
        canvas.draw({Transform::placing(centre, {1, 1}, angle), alpha}, {spoke});
    }
}

} // namespace platform
