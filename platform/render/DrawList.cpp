/*
 * Finds the box that a command can touch and, from such boxes, the area in which two draw lists
 * may differ. The difference skips the commands that both lists share at the start and at the end,
 * then unites the reach of what has changed in between.
 */
#include "platform/render/DrawList.hpp"

#include "platform/render/Mesh.hpp"

#include <algorithm>

namespace platform::render {
namespace {

Bounds boundsOf(const Box& box) {
    return box.bounds;
}

Bounds boundsOf(const Contour& contour) {
    return render::boundsOf(*contour.points);
}

Bounds boundsOf(const Swarm& swarm) {
    // Half the square root of 2 is 0.7071; rounded up, it lets the box hold the square at any
    // rotation.
    constexpr float halfDiagonal = 0.71f;
    std::optional<Bounds> bounds;
    for (const Speck& speck : *swarm)
        bounds = united(bounds, inflated(Bounds::around(speck.centre, {}), speck.size * halfDiagonal));
    return bounds.value_or(Bounds{});
}

} // namespace

Colour mix(Colour from, Colour to, float share) {
    const auto between = [&](float a, float b) { return a + (b - a) * share; };
    return {between(from.r, to.r), between(from.g, to.g), between(from.b, to.b), between(from.a, to.a)};
}

Bounds DrawCommand::unclippedReach() const {
    const Bounds local = std::visit([](const auto& shape) { return boundsOf(shape); }, figure);
    const float overhang = strokeWidth > 0 ? Mesh::mitreLimit * strokeThickness(strokeWidth, transform) / 2 : 0;
    return inflated(transform(local), overhang);
}

Bounds DrawCommand::reach() const {
    return intersected(clip, unclippedReach());
}

std::optional<Bounds> difference(const DrawList& before, const DrawList& after) {
    const auto [oldFirst, newFirst] = std::ranges::mismatch(before, after);
    // The search from the back stops where the common start ends, so no command counts for both.
    // Inserting one command among ten leaves `removed` empty and `added` with one.
    const auto [oldLast, newLast] = std::mismatch(before.rbegin(), std::reverse_iterator(oldFirst), after.rbegin(),
                                                  std::reverse_iterator(newFirst));
    const std::span removed(oldFirst, oldLast.base());
    const std::span added(newFirst, newLast.base());

    std::optional<Bounds> changed;
    for (std::size_t i = 0; i < std::max(removed.size(), added.size()); ++i) {
        // Equal commands at the same index keep their place in the order, so they change nothing.
        if (i < removed.size() && i < added.size() && removed[i] == added[i])
            continue;
        for (const auto commands : {removed, added})
            if (i < commands.size())
                changed = united(changed, commands[i].reach());
    }
    return changed;
}

} // namespace platform::render
