/*
 * Offers Steam users, statistics, achievements, images, overlays and leaderboards as typed methods
 * that forward to a plug-in by operation name. The nested structs hold strings that callers can
 * pass as arguments. Short forwards stand inline and longer ones in the source file, and both use
 * the private call(). The public fields are a snapshot taken by init() and renewed by update(), so
 * they stay empty until one of these has run with a plug-in present.
 */
#pragma once

#include "mivra/libs/Member.hpp"
#include "platform/system/Plugin.hpp"

namespace brondel {

/// A thin layer over the Steam client plug-in. Without the plug-in every call does nothing and gives nothing.
class Steam : Member {
public:
    using Listener = platform::Plugin::Listener;
    using Text = std::string_view;

    // getUserImageInfo() sends only the name, and the size stays with the caller. The name is a
    // view, so it must point to text that lives on, as a literal does.
    struct Avatar {
        Text name;
        int size;
    };
    // Avatar stands outside this struct because a constexpr static member needs a complete type,
    // which a struct is not yet inside its own body.
    struct AvatarType {
        static constexpr Avatar Small{"smallAvatar", 32}, Medium{"mediumAvatar", 64}, Large{"largeAvatar", 184};
    };
    // These are for the type argument of getUserStatValue(): StatType::Int sends "int".
    struct StatType {
        static constexpr Text Int = "int", Float = "float", AverageRate = "averageRate";
    };
    struct NotificationPosition {
        static constexpr Text TopLeft = "topLeft", TopRight = "topRight", BottomLeft = "bottomLeft",
                              BottomRight = "bottomRight";
    };
    // These are for the playerScope argument of requestLeaderboardEntries(). They are sent as
    // written, capitals included.
    struct PlayerScope {
        static constexpr Text Global = "Global", GlobalAroundUser = "GlobalAroundUser", FriendsOnly = "FriendsOnly";
    };

    using Member::Member;

    // The fields are read once here. Later changes in the client, such as a logout, show only
    // after another update().
    void init() { update(); }
    /// Refreshes the five fields below.
    void update();

    // These are copies: assigning to one does not reach the client, and the next successful
    // update() overwrites it.
    Value appId;
    Value appOwnerSteamId;
    Value userSteamId;
    Value isLoggedOn;
    Value canShowOverlay;

    Value getUserInfo(Text userId) { return call("getUserInfo", {userId}); }
    Value getUserImageInfo(Avatar type, Text userId) { return call("getUserImageInfo", {type.name, userId}); }
    Value getUserStatValue(Text statName, Text type, Text userId);
    Value getAchievementInfo(Text name, Text userId) { return call("getAchievementInfo", {name, userId}); }
    Value getAchievementImageInfo(Text name) { return call("getAchievementImageInfo", {name}); }
    Value getAchievementNames() { return call("getAchievementNames"); }
    /// The client does not tell.
    static Value getAchievementProgress(Text /*name*/) { return {}; }

    // The plug-in's answer is dropped here, as in the other void methods, so a refusal does not
    // reach the caller.
    void setUserStatValues(const Value& values) { call("setUserStatValues", {values}); }
    void setAchievementProgress(Text name, double current, double maximum);
    Value setAchievementUnlocked(Text name) { return call("setAchievementUnlocked", {name}); }
    void setNotificationPosition(Text position) { call("setNotificationPosition", {position}); }
    Value resetUserStats() { return call("resetUserStats"); }
    Value resetUserProgress() { return call("resetUserProgress"); }

    /// The parent is whatever the plug-in knows a group by.
    Value newImageRect(const Value& parent, const Value& imageInfo, float width, float height);
    Value newTexture(const Value& imageInfo) { return call("newTexture", {imageInfo}); }

    Value showUserOverlay(Text userId, Text overlayName) { return call("showUserOverlay", {userId, overlayName}); }
    Value showWebOverlay(Text url) { return call("showWebOverlay", {url}); }
    Value showStoreOverlay(Text storeAppId) { return call("showStoreOverlay", {storeAppId}); }
    Value showGameOverlay(Text overlayName) { return call("showGameOverlay", {overlayName}); }

    // Unlike the requests below, this takes no listener and returns what the plug-in answers at
    // once.
    Value requestUserProgress(Text userId) { return call("requestUserProgress", {userId}); }
    void requestSetHighScore(Text leaderboardName, double value, Listener listener);
    void requestLeaderboardInfo(Text leaderboardName, Listener listener);
    void requestLeaderboardEntries(Text leaderboardName, int startIndex, int endIndex, Text playerScope,
                                   Listener listener);
    // The empty list is needed only to reach the listener, which is the third parameter of call().
    void requestActivePlayerCount(Listener listener) { call("requestActivePlayerCount", {}, std::move(listener)); }

    void addEventListener(Text eventName, Listener listener);
    Value removeEventListener(Text eventName, Listener listener);

private:
    // The pointer is not owned and may be null. It is fetched anew for each use instead of being
    // kept.
    platform::Plugin* plugin() const;
    // Both defaults are empty, so an operation without arguments or a listener needs only its
    // name.
    Value call(Text operation, const Value::List& arguments = {}, Listener listener = {});
};

} // namespace brondel
