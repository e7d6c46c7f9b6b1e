#include "mivra/libs/device/Device.hpp"

#include "mivra/libs/utilities/Utilities.hpp"
#include "platform/files/Files.hpp"
#include "platform/system/SystemInfo.hpp"

#include <filesystem>

namespace brondel {
namespace {

constexpr std::string_view renderersThatBreakCaptures[] = {
    "Radeon RX560",
    "Intel UHD Graphics 630",
    "Intel(R) UHD Graphics 630",
    "Nvidia GeForce GTX 750 Ti",
    "Nvidia GeForce GTX 965m",
    "Nvidia GeForce GTX 1060",
    "Nvidia GeForce GTX 1650",
    "Nvidia GeForce GTX 1650 with Max-Q Design",
    "Nvidia GeForce GTX 2060",
    "Nvidia GeForce RTX 2070 SUPER",
    "GeForce RTX 2080 Ti/PCIe/SSE2",
};

constexpr std::string_view macArchitectures[] = {"i386", "x86_64", "ppc", "ppc64"};
constexpr std::string_view windowsArchitectures[] = {"x86", "x64", "IA64", "ARM"};

} // namespace

void Device::init(const std::vector<std::string>& launchCategories) {
    _wasLaunchedFromTV = Utilities::tableContains(launchCategories, "android.intent.category.LEANBACK_LAUNCHER");
}

const std::string& Device::getPlatform() const {
    return engine.system.platform;
}

const std::string& Device::getEnvironment() const {
    return engine.system.environment;
}

const std::string& Device::getArchitecture() const {
    return engine.system.architecture;
}

const std::string& Device::getModel() const {
    return engine.system.model;
}

const std::string& Device::getTargetStore() const {
    return engine.system.targetStore;
}

std::optional<int> Device::getAPILevel() const {
    return engine.system.androidApiLevel;
}

bool Device::isAndroid() const {
    return getPlatform().size() == Android.size() && Utilities::toLower(getPlatform()) == Android;
}

bool Device::isKindle() const {
    return getModel() == "Kindle Fire" || getModel() == "WFJWI" || getModel().starts_with("KF");
}

bool Device::isSteam() const {
    if (isLinux())
        return engine.files.exists("libsteam_api.so");
    const std::optional<std::string> resources = engine.files.fullPath("");
    if (!resources || !(isOSX() || isWindows()))
        return false;
    const char* library = isOSX() ? "../../Plugins/libsteam_api.dylib" : "../steam_api.dll";
    std::error_code ignored;
    return std::filesystem::is_regular_file((std::filesystem::path(*resources) / library).lexically_normal(), ignored);
}

bool Device::architectureIsOSX() const {
    return !isLinux() && Utilities::tableContains(macArchitectures, getArchitecture());
}

bool Device::architectureIsWindows() const {
    return Utilities::tableContains(windowsArchitectures, getArchitecture());
}

bool Device::willGPUHaveIssuesWithCaptures() const {
    return Utilities::tableContains(renderersThatBreakCaptures, engine.system.glRenderer);
}

} // namespace brondel
