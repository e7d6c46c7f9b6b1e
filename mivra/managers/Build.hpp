#pragma once

#include "mivra/core/Manager.hpp"

namespace mivra {

/// Which version of the game this is.
class Build final : public Manager {
public:
    explicit Build(const Context& context);

    std::string versionNumber() const;
    std::string buildNumber() const;
    std::string buildType() const { return _config["type"].text(); }
    std::string buildStage() const { return _config["stage"].text(); }
    bool isAlpha() const { return buildStage() == "alpha"; }
    bool isBeta() const { return buildStage() == "beta"; }
    bool isRelease() const { return buildStage() == "release"; }

    /// The factor of the largest picture variant in use, and the same as a suffix ("@2x").
    int maxImageSuffix() const;
    std::string maxImageSuffixText() const;

private:
    Value _config;
};

} // namespace mivra
