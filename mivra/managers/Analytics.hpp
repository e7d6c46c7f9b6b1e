#pragma once

#include "mivra/core/Manager.hpp"

namespace mivra {

/// The marketing-attribution service. It stays inactive unless the configuration enables it and the build has one.
class Analytics final : public Manager {
public:
    explicit Analytics(const Context& context);

    void postInit() override;
    void logEvent(std::string_view name, Value params = {});

private:
    Value _config;
    bool _isActive = false;
    /// Shared with the service's listener, which may outlive this manager.
    std::shared_ptr<Value> _userID = std::make_shared<Value>();
};

} // namespace mivra
