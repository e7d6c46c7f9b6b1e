#pragma once

#include "mivra/libs/ovrisk/Params.hpp"
#include "mivra/libs/ovrisk/Utils.hpp"

#include <random>

namespace platform {
class Engine;
}

namespace ovrisk {

/// Six pictures that lie over each other to make one.
class Logo final : public platform::Group {
public:
    Logo(platform::Display& display, platform::Engine& engine, const Params& params);

    /// From now on each segment keeps slipping out of line and back.
    void startJitter();

private:
    void jitter(platform::DisplayObject& segment, float restX);
    int draw(int min, int max) { return std::uniform_int_distribution(min, max)(_random); }

    platform::Engine& _engine;
    std::minstd_rand _random;
};

} // namespace ovrisk
