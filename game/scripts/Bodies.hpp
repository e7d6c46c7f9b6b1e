#pragma once

#include "game/scripts/Script.hpp"
#include "platform/physics/Physics.hpp"

// What the physics puzzles build their worlds from.

namespace game {

using platform::Body;
using platform::BodyType;
using platform::Fixture;

/// An unseen obstacle or sensor, which the stage's picture stands in for.
struct Block {
    /// From the centre of the screen.
    Point offset;
    Size size;
    Fixture fixture = {.friction = 1, .bounce = 0};
};

/// The block goes with the stage.
Body& addBlock(const Context& context, mivra::Stage& stage, const Block& block);

/// The opaque part of a picture in the stage's folder, about the picture's centre; empty if it has none.
std::vector<Point> outlineOf(const Context& context, const mivra::Stage& stage, std::string_view picture);

} // namespace game
