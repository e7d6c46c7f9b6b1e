#pragma once

#include "mivra/libs/Member.hpp"

namespace brondel {

/// Answers every question about where the game runs. All but `isSteam` are cheap enough for every frame.
class Device : Member {
public:
    static constexpr std::string_view OSX = "macos", Windows = "win32", Linux = "linux", Android = "android",
                                      IOS = "ios", AppleTV = "tvos", WindowsPhone = "winphone", Web = "html5",
                                      Switch = "nx64";

    using Member::Member;

    /// Takes the categories of the Android intent that launched the game, where they are known.
    void init(const std::vector<std::string>& launchCategories = {});
    void destroy() {}

    const std::string& getPlatform() const;
    const std::string& getEnvironment() const;
    const std::string& getArchitecture() const;
    const std::string& getModel() const;
    const std::string& getTargetStore() const;
    std::optional<int> getAPILevel() const;

    bool isReal() const { return getEnvironment() == "device"; }
    /// The development build.
    bool isSimulator() const { return getEnvironment() == "simulator"; }
    bool isWeb() const { return getPlatform() == Web || getEnvironment() == "browser"; }
    bool isOSX() const { return getPlatform() == OSX; }
    bool isWindows() const { return getPlatform() == Windows; }
    bool isLinux() const { return getPlatform() == Linux; }
    bool isIOS() const { return getPlatform() == IOS; }
    bool isAndroid() const;
    bool isMobile() const { return isIOS() || isAndroid(); }
    bool isDesktop() const { return isLinux() || isOSX() || isWindows() || getModel() == "Desktop"; }
    bool isIPad() const { return getModel() == "iPad"; }
    bool isKindle() const;
    bool isAppleTV() const { return getPlatform() == AppleTV; }
    bool isAmazonTV() const { return getModel() == "AFTB"; }
    bool isAndroidTV() const { return _wasLaunchedFromTV && isReal(); }
    bool isTV() const { return isAppleTV() || isAmazonTV() || isAndroidTV(); }
    bool isNintendoSwitch() const { return getPlatform() == Switch; }
    bool isConsole() const { return isNintendoSwitch(); }
    /// Whether the Steam client library lies beside the application. It looks at the disk.
    bool isSteam() const;
    /// Never on Linux, whose architectures have the same names.
    bool architectureIsOSX() const;
    bool architectureIsWindows() const;
    /// Whether this is one of the graphics chips on which captures and filters misbehave.
    bool willGPUHaveIssuesWithCaptures() const;

private:
    bool _wasLaunchedFromTV = false;
};

} // namespace brondel
