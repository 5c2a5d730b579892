/*
 * Makes the one ratings manager on first use, counts the launch as it does so, and stores a flag
 * once the player is asked to rate. The platform classes add their own step to AskToRate and leave
 * the storing to the base.
 */
#include "services/rating/QLRatingsManager.h"

#include "platform/core/Log.h"
#include "platform/storage/Preferences.h"
#include "profile/QLAppConstants.h"
#include "profile/Saved.h"
#include "services/houseads/QLAndroidInterface.h"

QLRatingsManager& QLRatingsManager::Manager() {
    static std::unique_ptr<QLRatingsManager> m_CurrentManager;
    if (!m_CurrentManager) {
        m_CurrentManager = std::make_unique<QLRatingsManagerAndroid>();
        // Called once, after construction, so TimesOpened rises by one per process however often
        // Manager is used.
        m_CurrentManager->OnStart();
    }
    return *m_CurrentManager;
}

std::optional<std::string> QLRatingsManager::VersionText() {
    try {
        return std::to_string(Manager().GetVersion());
    } catch (const std::logic_error&) {
        return std::nullopt;
    }
}

bool QLRatingsManager::HasRated() {
    return Preferences::GetInt("HasRated") == 1;
}

int QLRatingsManager::GetVersion() {
    throw std::logic_error("QLRatingsManager: GetVersion Not Implemented");
}

void QLRatingsManager::OnStart() {
    m_TimesInitialized = ++Saved<int>("TimesOpened");
}

void QLRatingsManager::AskToRate() {
    Preferences::SetInt("HasRated", 1);
    Preferences::Save();
}

void QLRatingsManagerAndroid::AskToRate() {
    QLAndroidInterface::RateGame(QLAppConstants::appReferralName, QLAppConstants::AndroidPackageName);
    // The base call sets the key that HasRated reads; an override without it would leave the
    // player counted as not having rated.
    QLRatingsManager::AskToRate();
}

void QLRatingsManagerEditor::AskToRate() {
    Log::Info("Asking to rate");
    QLRatingsManager::AskToRate();
}
