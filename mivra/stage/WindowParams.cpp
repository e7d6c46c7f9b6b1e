/*
 * Reads a window's placement from a definition; an absent number stays empty instead of becoming
 * 0, so that a fallback remains possible.
 */
#include "mivra/stage/WindowParams.hpp"

namespace mivra {

WindowParams WindowParams::from(const platform::Value& definition) {
    return {.modal = definition["modal"].boolean(),
            .x = definition["x"].optionalReal(),
            .y = definition["y"].optionalReal(),
            .z = definition["z"].optionalReal(),
            .xScale = definition["xScale"].optionalReal(),
            .yScale = definition["yScale"].optionalReal()};
}

} // namespace mivra
