#pragma once

#include "platform/base/Value.hpp"

namespace mivra {

/// How a stage lies over the current one as a window. What is not given comes from the stage's definition.
struct WindowParams {
    bool modal = false;
    std::optional<float> x = {};
    std::optional<float> y = {};
    std::optional<float> z = {};
    std::optional<float> xScale = {};
    std::optional<float> yScale = {};

    static WindowParams from(const platform::Value& definition);
};

} // namespace mivra
