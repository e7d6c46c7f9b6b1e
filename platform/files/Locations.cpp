/*
 * Finds the resource and document folders from the running program's own place and from the
 * environment.
 */
#include "platform/files/Locations.hpp"

#include <cstdlib>
#include <filesystem>

namespace platform {

namespace fs = std::filesystem;

std::vector<std::string> findResourceRoots() {
    std::error_code error;
    // A program at `/usr/bin/app` has the prefix `/usr`. Its shared folder counts only if the
    // settings file is there; otherwise the folders fixed at build time serve.
    const fs::path prefix = fs::read_symlink("/proc/self/exe", error).parent_path().parent_path();
    if (const fs::path installed = prefix / "share/velmarine"; !error && fs::exists(installed / "settings.ini", error))
        return {installed};
    return {VELMARINE_GENERATED_DIR, VELMARINE_SOURCE_DIR};
}

std::string findDocumentsRoot() {
    // A relative path is passed over, as the XDG convention asks.
    if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/')
        return fs::path(data) / "velmarine";
    const char* home = std::getenv("HOME");
    return fs::path(home ? home : ".") / ".local/share/velmarine";
}

} // namespace platform
