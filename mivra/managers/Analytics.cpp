/*
 * Passes named events to the attribution plugin, provided that start-up found the service both
 * enabled in the configuration and present. The plugin's init listener puts the user ID into a
 * shared slot, from which logged events take it.
 */
#include "mivra/managers/Analytics.hpp"

#include "platform/system/Plugin.hpp"

namespace mivra {

Analytics::Analytics(const Context& context) : Manager(context), _config(readConfig("analytics")["appsflyer"]) {}

void Analytics::postInit() {
    platform::Plugin* service = engine.attribution;
    if (!_config["enabled"] || !service)
        return;
    _isActive = true;
    Value options = Value::Map{};
    for (const char* key : {"appID", "devKey", "enableDebugLogging", "hasUserConsent"})
        options.set(key, _config[key]);
    service->call("init", {options}, [service, userID = _userID](const Value& event) {
        if (event["name"].text() == "analyticsRequest" && event["phase"].text() == "init")
            *userID = service->call("getUserID");
    });
}

void Analytics::logEvent(std::string_view name, Value params) {
    if (!_isActive)
        return;
    // While the slot is still empty, the ID is asked of the service for this event alone and not
    // kept.
    params.set("userID", *_userID ? *_userID : engine.attribution->call("getUserID"));
    engine.attribution->call("logEvent", {name, std::move(params)});
}

} // namespace mivra
