/*
 * Turns method calls into named operations of the Steam plug-in, packing the arguments as one map
 * or as a plain list. The operations go through call(), which asks plugin() for the client and
 * gives an empty Value if there is none. update() reads properties directly and copies them into
 * fields, which therefore show the state at the last refresh.
 */
#include "mivra/libs/steam/Steam.hpp"

#include "mivra/libs/device/Device.hpp"

namespace brondel {

void Steam::update() {
    const platform::Plugin* client = plugin();
    // Without a client the fields keep whatever they held before.
    if (!client)
        return;
    appId = client->property("appId");
    appOwnerSteamId = client->property("appOwnerSteamId");
    userSteamId = client->property("userSteamId");
    isLoggedOn = client->property("isLoggedOn");
    canShowOverlay = client->property("canShowOverlay");
}

Value Steam::getUserStatValue(Text statName, Text type, Text userId) {
    // This operation takes a single map rather than separate arguments, and the user goes in under
    // "userSteamId".
    return call("getUserStatValue", {Value::Map{{"statName", statName}, {"type", type}, {"userSteamId", userId}}});
}

void Steam::setAchievementProgress(Text name, double current, double maximum) {
    call("setAchievementProgress", {name, current, maximum});
}

Value Steam::newImageRect(const Value& parent, const Value& imageInfo, float width, float height) {
    // Only the handle is taken out of the image information, whereas newTexture() passes the
    // information on whole.
    return call("newImageRect", {parent, imageInfo["imageHandle"], width, height});
}

void Steam::requestSetHighScore(Text leaderboardName, double value, Listener listener) {
    const Value request = Value::Map{{"leaderboardName", leaderboardName}, {"value", value}};
    call("requestSetHighScore", {request}, std::move(listener));
}

void Steam::requestLeaderboardInfo(Text leaderboardName, Listener listener) {
    const Value request = Value::Map{{"leaderboardName", leaderboardName}};
    call("requestLeaderboardInfo", {request}, std::move(listener));
}

void Steam::requestLeaderboardEntries(Text leaderboardName, int startIndex, int endIndex, Text playerScope,
                                      Listener listener) {
    const Value request = Value::Map{{"leaderboardName", leaderboardName},
                                     {"playerScope", playerScope},
                                     {"startIndex", startIndex},
                                     {"endIndex", endIndex}};
    call("requestLeaderboardEntries", {request}, std::move(listener));
}

void Steam::addEventListener(Text eventName, Listener listener) {
    call("addEventListener", {eventName}, std::move(listener));
}

Value Steam::removeEventListener(Text eventName, Listener listener) {
    return call("removeEventListener", {eventName}, std::move(listener));
}

platform::Plugin* Steam::plugin() const {
    // On these two platforms the result is null even if the engine holds a plug-in. Elsewhere
    // engine.steam may itself be null, so callers test the result.
    return Brondel.Device.isNintendoSwitch() || Brondel.Device.isAndroid() ? nullptr : engine.steam;
}

Value Steam::call(Text operation, const Value::List& arguments, Listener listener) {
    platform::Plugin* client = plugin();
    // Without a client the listener is dropped uncalled, so a caller must not wait for it to go
    // on.
    return client ? client->call(operation, arguments, std::move(listener)) : Value();
}

} // namespace brondel
