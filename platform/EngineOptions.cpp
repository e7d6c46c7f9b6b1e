#include "platform/EngineOptions.hpp"

#include "platform/files/Locations.hpp"

#include <algorithm>
#include <cstdio>
#include <random>

namespace platform {

EngineOptions EngineOptions::forThisComputer(bool isSimulator) {
    EngineOptions options{
        .roots = {findResourceRoots(), findDocumentsRoot(), {}},
        .system = SystemInfo::detect(),
        .seed = std::random_device()(),
        .logSink =
            [isSimulator](Log::Level level, std::string_view line) {
                if (isSimulator || level != Log::Level::Info)
                    std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
            },
    };
    if (isSimulator) {
        options.system.environment = "simulator";
        // The translations that the simulator rebuilds belong in the checkout, not in the build. It writes no cache
        // there: those go with the player's data.
        std::ranges::reverse(options.roots.resources);
    }
    return options;
}

} // namespace platform
