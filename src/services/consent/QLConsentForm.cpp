/*
 * Holds adverts back until the player's age and location are known, then settles personalisation
 * itself or asks. CreationStep starts the search for the location, and FrameStep waits for both
 * facts and for a moment when the runner is not moving. Answer records the choice, after which a
 * later FrameStep finds it and creates the adverts.
 */
#include "services/consent/QLConsentForm.h"

#include "menus/stack/NMenuManager.h"
#include "platform/net/Analytics.h"
#include "platform/net/ConsentLookup.h"
#include "platform/net/Reachability.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"
#include "platform/ui/Ui.h"
#include "player/runner/GamePlayer.h"
#include "services/adverts/PluginInterface.h"
#include "world/run/csVeskRun.h"

namespace {

bool IsRunnerMoving() {
    const PlayerState state = GamePlayer::GamePlayerPlayerState();
    return state == PlayerState::Running || state == PlayerState::Flying || state == PlayerState::Grinding;
}

}  // namespace

void QLConsentForm::Assemble() {
    const Scenes::Assembly assembly;
    NMenuManager::Manager->m_ConsentForm = Load<QLConsentForm>("ConsentForm");
}

void QLConsentForm::Bind(const Layout& layout) {
    layout.OnClick("YesButton", this, &QLConsentForm::YesOnClick);
    layout.OnClick("NoButton", this, &QLConsentForm::NoOnClick);
}

void QLConsentForm::CreationStep() {
    showing = false;
    StartRoutine(PeriodicallyTryGettingEEALocation());
}

// Starts a lookup each second while online. Slow lookups may overlap; the loop ends once one of
// them has answered.
Routine QLConsentForm::PeriodicallyTryGettingEEALocation() {
    while (!downloadedEEALocation) {
        if (Reachability::IsOnline()) StartRoutine(CheckIsInEEAOrUnknown());
        co_await Seconds(1);
    }
}

Routine QLConsentForm::CheckIsInEEAOrUnknown() {
    const ConsentLookup lookup;
    do {
        co_await NextFrame();
    } while (!lookup.IsDone());
    // Without an answer both flags stay as they are, so the loop above tries again.
    if (const auto answer = lookup.IsInEEAOrUnknown()) {
        isInEEAOrUnknown = *answer;
        downloadedEEALocation = true;
    }
}

void QLConsentForm::FrameStep() {
    KelpieAdManager& adverts = *PluginInterface::AdsInstance();
    if (adverts.AdsCreated != KelpieAdManager::CreationStatus::NotCreated || IsRunnerMoving()) return;
    if (!downloadedEEALocation || !csVeskRun::Instance->hasPickedAge) return;

    const bool oldEnough = csVeskRun::Instance->PlayersAge >= AgeOfConsent;
    // Nobody is asked here: outside the area a player of 30 gets personalised adverts, and one of
    // 12 does not, wherever they are.
    if (!isInEEAOrUnknown || !oldEnough) {
        SetPersonalisedAdsStatus(oldEnough);
    } else if (!hasPickedConsentManually) {
        // Returns before Create, so no adverts start while the question is open. This runs on
        // every frame until the answer, and `showing` keeps the form from being opened again.
        return ShowConsentForm();
    }
    adverts.Create();
}

void QLConsentForm::ShowConsentForm() {
    // With no age stored the default of 1 counts as too young, so the form stays closed.
    if (!isInEEAOrUnknown || Preferences::GetInt("PlayersAge", 1) < AgeOfConsent) {
        PluginInterface::AdsInstance()->Create();
    } else if (!showing) {
        Analytics::LogEvent("Consent_Form");
        Show();
    }
}

void QLConsentForm::SetPersonalisedAdsStatus(bool areAllowed) {
    hasPickedConsent = true;
    personalisedAdsAllowed = areAllowed;
}

void QLConsentForm::Answer(bool allowed) {
    SetPersonalisedAdsStatus(allowed);
    // Sets an answer by the player apart from a status that FrameStep chose, so the form is not
    // shown for it again.
    hasPickedConsentManually = true;
    Analytics::LogEvent("gdpr_acceptance", "acceptance", allowed ? "yes" : "no");
    NMenuManager::Manager->HideConsentForm();
}

void QLConsentForm::Show() {
    IMenu::Show();
    showing = true;
}

void QLConsentForm::Hide() {
    showing = false;
    IMenu::Hide();
}
