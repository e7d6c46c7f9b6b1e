/*
 * Turns commands given in a pen's coordinates into a flat draw list. A command takes on the pen's
 * alpha, transform, clip and stencils, and is dropped if it could not show. One that merely shows
 * a recording is replaced by copies of the recorded commands, moved into its place.
 */
#include "platform/render/Canvas.hpp"

#include "platform/render/Texture.hpp"

#include <algorithm>
#include <cmath>

namespace platform::render {
namespace {

constexpr float faintestAlpha = 0.5f / 255;

// The kernel takes the one shading slot of each recorded command, so a command with a kernel of
// its own would lose it.
bool canShadeEachCommand(const Recording& recording, const Kernel& kernel) {
    return kernel.isColourFilter && std::ranges::none_of(recording.commands, [](const DrawCommand& command) {
               return command.shading.kernel || command.blendMode != BlendMode::Normal;
           });
}

/// A recording that is shown as it is, or only recoloured, needs no texture: its commands can be drawn in its place.
const Recording* replayableRecordingIn(const DrawCommand& command) {
    const Fill& fill = command.fill;
    const Recording* recording = fill.texture ? fill.texture->recording() : nullptr;
    const Box* box = std::get_if<Box>(&command.figure);
    const Kernel* kernel = command.shading.kernel;
    // The tint is compared after draw has multiplied in the pen's alpha: fading the recorded
    // commands one by one would let overlapping ones show through each other.
    const bool isPlain = recording && fill.region == unitSquare && fill.tint == Fill{}.tint && box &&
                         box->cornerRadius == 0 && command.stencils.empty() && command.blendMode == BlendMode::Normal &&
                         command.transform.isAxisAligned() && (!kernel || canShadeEachCommand(*recording, *kernel));
    return isPlain ? recording : nullptr;
}

bool isDrawable(const Transform& transform) {
    const float determinant = cross(transform.xAxis, transform.yAxis);
    // The sum is finite only if none of its terms is infinite or NaN.
    return determinant != 0 && std::isfinite(determinant + transform.origin.x + transform.origin.y);
}

} // namespace

void Canvas::draw(const Pen& pen, DrawCommand command) {
    for (Colour& tint : command.fill.tint)
        tint.a *= pen.alpha;
    command.transform = pen.transform * command.transform;
    if (std::max(command.fill.tint[0].a, command.fill.tint[1].a) < faintestAlpha || !isDrawable(command.transform))
        return;
    if (const Box* box = std::get_if<Box>(&command.figure); box && isEmpty(box->bounds))
        return;

    command.clip = pen.clip;
    command.stencils = pen.stencils;
    if (const Recording* recording = replayableRecordingIn(command))
        replay(*recording, command);
    else
        commands.push_back(std::move(command));
}

void Canvas::replay(const Recording& recording, const DrawCommand& frame) {
    // With an area from 0 to 100 and a box from 10 to 60, a recorded x of 40 lands at 10 + 40 / 2
    // = 30.
    const Transform placement =
        frame.transform * Transform::mapping(recording.area, std::get<Box>(frame.figure).bounds);
    const Bounds window = frame.reach();
    for (const DrawCommand& recorded : recording.commands) {
        DrawCommand& command = commands.emplace_back(recorded);
        command.transform = placement * command.transform;
        // Recorded clips and stencils are in the recording's coordinates, so they have to move
        // along with the figure.
        command.clip = command.clip ? intersected(window, placement(*command.clip)) : window;
        if (frame.shading.kernel)
            command.shading = frame.shading;
        for (Stencil& stencil : command.stencils)
            stencil.placement = placement * stencil.placement;
    }
}

} // namespace platform::render
