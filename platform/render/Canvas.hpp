#pragma once

#include "platform/render/DrawList.hpp"

namespace platform::render {

struct Recording;

/// What an object inherits from those above it.
struct Pen {
    Transform transform = {};
    float alpha = 1;
    std::optional<Bounds> clip = {};
    std::vector<Stencil> stencils = {};
};

/// Collects a draw list.
class Canvas {
public:
    /// The density at which the list is meant to be drawn, and the seconds that animated effects see.
    Canvas(float pixelsPerUnit, float time) : pixelsPerUnit(pixelsPerUnit), time(time) {}

    const float pixelsPerUnit;
    const float time;
    DrawList commands;

    /// Adds a command that is given in the pen's coordinates, unless nothing of it would show.
    void draw(const Pen& pen, DrawCommand command);

private:
    void replay(const Recording& recording, const DrawCommand& frame);
};

} // namespace platform::render
