#pragma once

#include <optional>
#include <string>

/// Counts launches and remembers whether the player has been sent to rate the game.
class QLRatingsManager {
public:
    /// The first use makes it, and counts this launch.
    static QLRatingsManager& Manager();
    /// For the profile: the manager's version, or none where the platform gives none.
    static std::optional<std::string> VersionText();
    virtual ~QLRatingsManager() = default;

    int m_TimesInitialized = 0;

    static bool HasRated();
    /// Throws: no platform provides it.
    virtual int GetVersion();
    virtual void OpenEmail(const std::string& /*sendTo*/, const std::string& /*subject*/,
                           const std::string& /*contents*/) {}
    virtual void OnStart();
    virtual void AskToRate();
};

class QLRatingsManagerAndroid : public QLRatingsManager {
public:
    void AskToRate() override;
};

class QLRatingsManagerEditor : public QLRatingsManager {
public:
    void AskToRate() override;
};

namespace RatingsTextValues {
constexpr const char* RateThisApp = "Rate This App";
constexpr const char* AreYouEnjoyingThisApp = "Are you enjoying Marigold Run?";
constexpr const char* WouldYouLikeToRateThisApp = "Would You Like To Rate Marigold Run?";
}  // namespace RatingsTextValues
