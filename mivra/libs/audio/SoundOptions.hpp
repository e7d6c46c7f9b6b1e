#pragma once

#include <functional>
#include <optional>

namespace brondel {

struct SoundOptions {
    /// In place of the type's volume. A factor set with `setHandleVolume` wins over it.
    std::optional<float> volume = {};
    /// Further runs after the first; -1 loops for ever.
    int loops = 0;
    float pitch = 1;
    double fadeIn = 0;
    /// Gets false for a sound that was stopped.
    std::function<void(bool completed)> onComplete = {};
};

} // namespace brondel
