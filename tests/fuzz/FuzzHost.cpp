/*
 * Builds one engine and foundation at the first call and keeps them for every later input in the
 * process. Before each input the scratch folders are emptied and the input's file is written; what
 * the engine and foundation hold in memory is not reset here.
 */
#include "tests/fuzz/FuzzHost.hpp"

#include "platform/EngineOptions.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/files/Files.hpp"
#include "platform/files/Locations.hpp"
#include "platform/time/Clock.hpp"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

namespace fuzz {

namespace fs = std::filesystem;

namespace {

// The name is completed in place by mkdtemp, so root holds the real folder once the constructor is
// done.
struct Disk {
    std::string root = fs::temp_directory_path() / "velmarine-fuzz-XXXXXX";

    Disk() {
        if (!mkdtemp(root.data()))
            std::abort();
    }
    ~Disk() {
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    std::string folder(std::string_view name) const { return root + "/" + std::string(name); }
};

// The order of the members matters: the disk is made before the engine that is given its folders,
// and is removed after the engine has gone.
struct World {
    Disk disk;
    platform::Engine engine{[this] {
        std::vector<std::string> resources = platform::findResourceRoots();
        resources.insert(resources.begin(), disk.folder("resources"));
        return platform::EngineOptions{
            .roots = {resources, disk.folder("documents"), disk.folder("temporary")},
            .isOffscreen = true,
            .sound = platform::Mixer::Output::Silent,
            .clock = std::make_shared<platform::VirtualClock>(),
            .logSink = [](platform::Log::Level, std::string_view) {},
        };
    }()};
    brondel::Foundation Brondel{engine};
    platform::Subscription errors =
        engine.events.on<platform::UnhandledError>([](const platform::UnhandledError& error) {
            std::fprintf(stderr, "Unhandled error: %s\n", error.message.c_str());
            // Aborting turns an error that the engine caught into a crash that the fuzzer records.
            std::abort();
        });
    Host host{engine, Brondel, disk.root};
};

} // namespace

Host& Host::get() {
    static World world;
    return world.host;
}

void Host::clearDisk() {
    for (const char* folder : {"documents", "temporary", "resources"}) {
        std::error_code ignored;
        fs::remove_all(disk + "/" + folder, ignored);
        fs::create_directories(disk + "/" + folder, ignored);
    }
}

Host& Host::startWith(const platform::Path& file, std::string_view bytes) {
    Host& host = get();
    host.clearDisk();
    host.engine.files.write(file, bytes);
    return host;
}

} // namespace fuzz
