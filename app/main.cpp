/*
 * Turns the command line into engine options, runs the game on that engine and gives exit code 0
 * after a normal run, or 1 when an exception escapes.
 */
#include "app/Application.hpp"
#include "platform/EngineOptions.hpp"

#include <CLI/CLI.hpp>

#include <iostream>

namespace {

int run(int argc, char** argv) {
    bool isSimulator = false;
    std::string documents;
    const platform::SystemInfo product;

    CLI::App commandLine{"Velmarine, a first-person puzzle adventure.", "velmarine"};
    commandLine.add_flag("--simulator", isSimulator, "Turn on the developer's terminal and tools");
    commandLine.add_option("--documents", documents, "Keep saves, photos and settings here")->type_name("DIR");
    commandLine.set_version_flag("--version", product.appName + " " + product.appVersion);
    // Returns from run by itself on a bad argument, and after --help or --version, so no engine is
    // made then.
    CLI11_PARSE(commandLine, argc, argv);

    platform::EngineOptions options = platform::EngineOptions::forThisComputer(isSimulator);
    if (!documents.empty())
        options.roots.documents = documents;
    platform::Engine engine(std::move(options));
    // Declared after the engine, so it is destroyed first, as its reference to the engine
    // requires.
    const app::Application application(engine);
    engine.run();
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "velmarine: " << error.what() << '\n';
    } catch (...) {
        std::cerr << "velmarine: an unknown error\n";
    }
    return 1;
}
