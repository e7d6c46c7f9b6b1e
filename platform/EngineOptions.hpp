#pragma once

#include "platform/audio/Mixer.hpp"
#include "platform/base/Log.hpp"
#include "platform/files/Files.hpp"
#include "platform/system/SystemInfo.hpp"

#include <cstdint>

namespace platform {

class Plugin;

/// Everything that the engine takes from the world outside.
struct EngineOptions {
    Files::Roots roots = {};
    SystemInfo system = {};
    PixelSize windowSize = {1280, 720};
    bool isOffscreen = false;
    Mixer::Output sound = Mixer::Output::Device;
    /// The system's when null.
    std::shared_ptr<const Clock> clock = {};
    std::uint32_t seed = 1;
    std::function<void(Log::Level, std::string_view)> logSink = {};
    std::shared_ptr<Plugin> steam = {};
    std::shared_ptr<Plugin> attribution = {};

    /// For real play: this computer, its clock, a fresh seed, the resources that belong to this executable, the
    /// player's data folder, and warnings on the standard error (everything, in the simulator).
    static EngineOptions forThisComputer(bool isSimulator);
};

} // namespace platform
