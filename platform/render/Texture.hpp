#pragma once

#include "platform/render/DrawList.hpp"
#include "platform/render/Pixels.hpp"

#include <functional>

namespace platform::render {

/// Gives null if the pixels cannot be had.
using PixelSource = std::function<std::shared_ptr<const Pixels>()>;

/// What a draw list shows within an area.
struct Recording {
    DrawList commands;
    Bounds area;

    bool operator==(const Recording&) const = default;
};

/// The recipe for a picture. It never changes and costs nothing until it is drawn, so the renderer is free to follow
/// it late, or to drop the result and follow it again.
struct Texture {
    PixelSize size;
    std::variant<PixelSource, Recording> source;

    static TexturePtr make(PixelSize size, std::variant<PixelSource, Recording> source) {
        return std::make_shared<const Texture>(Texture{size, std::move(source)});
    }
    const Recording* recording() const { return std::get_if<Recording>(&source); }
};

} // namespace platform::render
