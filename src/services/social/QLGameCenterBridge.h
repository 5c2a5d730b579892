#pragma once

#include <string>

#include "platform/scene/Component.h"

/// Receives the results of a sign-in to the phone's game service, and keeps them.
class QLGameCenterBridge : public Component {
public:
    /// Made on first use, on an object that outlives scene loads.
    static QLGameCenterBridge& Instance();

    /// The token is never logged.
    std::string AccessToken, GameCenterId, ProfileName;

    void ReceivedId(const std::string& id);
    void ReceivedAccessToken(const std::string& token) { AccessToken = token; }
    void ReceivedName(const std::string& name);
    void ReceivedFriends(const std::string& friends) const;

    /// There is no game service to call.
    void SignIn() {}
    void ShowLeaderboards() {}
    void ShowAchievements() {}
    void SendAchievement(float /*progress*/, const std::string& /*achievement*/) {}
    void SendScore(int /*score*/, const std::string& /*leaderboard*/) {}
    void CheckForIds() {}
    static bool IsSignedIn() { return false; }
    static bool HasSignedIn() { return false; }
};
