/*
 * Runs the offer to carry on after a crash, against a countdown. Show prices the offer, picks a
 * bonus and starts AnimatedShow, which leads into CountdownMenu. Gems go through
 * WaitOnGemsPurchased, a video or the tutorial through FreeRevive, and both end in Revive; a
 * countdown that runs out ends in BackButtonOnClick, which goes to the death menu directly or by
 * way of an interstitial and CloseInter. The routines overlap, so each checks m_Showing after its
 * waits and gives up once another has settled the offer.
 */
#include "rewards/revive/MenuResurrection.h"

#include "menus/dialogs/MessageBox.h"
#include "menus/stack/NMenuManager.h"
#include "platform/core/Log.h"
#include "platform/core/Strings.h"
#include "platform/core/Time.h"
#include "platform/net/Analytics.h"
#include "platform/net/RemoteConfig.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "player/audio/GameAudioController.h"
#include "player/runner/GamePlayer.h"
#include "player/state/GameData.h"
#include "profile/PlayerData.h"
#include "services/adverts/PluginInterface.h"
#include "services/adverts/VideoRewardHelper.h"
#include "world/run/csVeskRun.h"

namespace {

constexpr int FirstPrice = 5;
constexpr float CameraBlockSeconds = 5;

/// What a video pays on top of the revive.
struct Bonus {
    const char* text = nullptr;
    const char* sprite = nullptr;
    void (*pay)() = nullptr;
};

// A place without a pay function offers no bonus. ShouldGiveReward steps through the places in
// order and starts over after the ninth.
constexpr std::array<Bonus, 9> BonusRotation{{
    {},
    {"FREE \n Hoverboard", "hoverboard", [] { PlayerData::Hoverboard += 3; }},
    {"FREE \n Super Boost", "rocket", [] { PlayerData::SuperBoost += 1; }},
    {},
    {},
    {"FREE \n Score Boost", "scoreBoost", [] { PlayerData::ScoreBoost += 1; }},
    {"1000 \n Coins", "coinPile", [] { PlayerData::Coins += 1000; }},
    {},
    {},
}};

// Until TimesDied reaches the configured death, an accepted offer still ends the run, and gems are
// not charged for it. With a setting of 3, the second death cannot be revived and the third can.
bool MayRevive() {
    return PlayerData::TimesDied >= RemoteConfig::GetInt("FirstReviveDeath");
}

Routine WaitForDialogs() {
    while (MessageBox::IsShowingDialog()) co_await NextFrame();
}

}  // namespace

void MenuResurrection::Assemble() {
    const Scenes::Assembly assembly;
    NMenuManager::Manager->m_MenuResurrection = Load<MenuResurrection>("MenuResurrection");
}

void MenuResurrection::Bind(const Layout& layout) {
    showTopBar = false;
    layout.Bind(SaveMePanel, "SaveMePanel");
    layout.Bind(LoadingAd, "LoadingAd");
    layout.Bind(normalHolder, "normalHolder");
    layout.Bind(freeRevive, "freeRevive");
    layout.Bind(extraReward, "extraReward");
    layout.Bind(extraRewardText, "extraRewardText");
    layout.Bind(extraRewardSprite, "extraRewardSprite");
    layout.Bind(GemsCostTextFront, "GemsCostTextFront");
    layout.Bind(CurrentGems, "CurrentGems");
    layout.Bind(TimerFill, "TimerFill");
    ButtonSaveMe = &layout.OnClick("ButtonSaveMe", this, &MenuResurrection::ButtonSaveMeOnClick);
    layout.OnClick("ButtonVideo", this, &MenuResurrection::ButtonVideoOnClick);
    layout.OnClick("TapToSkip", this, &MenuResurrection::TapToSkipOnClick);
    layout.OnClick("freeRevive", this, &MenuResurrection::ButtonTutorialOnClick);
}

void MenuResurrection::StartStep() {
    m_GamePlayer = Scenes::Find<GamePlayer>();
}

void MenuResurrection::Show() {
    const bool pastTutorial = PlayerData::CompleteReviveTutorial;
    freeRevive->SetActive(!pastTutorial);
    normalHolder->SetActive(pastTutorial);
    IMenu::Show();
    CurrentGems->text = std::to_string(PlayerData::Gems);
    // Moves the rotation on, so it runs once per showing; VideoWatched counts on that to find the
    // bonus on display. The tutorial's free revive uses up no place.
    if (pastTutorial) ShouldGiveReward();
    SaveMePanel->SetActive(true);
    LoadingAd->SetActive(false);
    TimerFill->fillAmount = 1;
    m_GamePlayer->dead = false;
    GameAudioController::PlayGameOverTimer();

    // The price doubles with each revive bought in this run: 5, 10, 20, 40. Revives by video leave
    // it alone.
    resurrectionCost = TruncateToInt(std::ldexp(FirstPrice, GameData::BoughtResurrectionsThisRun));
    GemsCostTextFront->text = Strings::Grouped(resurrectionCost);
    ButtonSaveMe->interactable = PlayerData::Gems >= resurrectionCost;
    m_Showing = true;

    // On this one death the time played is raised to the threshold, so an interstitial counts as
    // due if the offer is turned down.
    if (PlayerData::TimesDied == RemoteConfig::GetInt("FirstAdDeath")) {
        VideoRewardHelper& videos = *VideoRewardHelper::Instance();
        videos.TimeBeforeInterstitialShows = videos.IntersitialShowThreshold;
    }
    // The countdown of an offer that was taken must not run into this one.
    m_Countdown.Stop();
    timeInCountdown = 0;
    m_Countdown = StartRoutine(AnimatedShow());
}

void MenuResurrection::Hide() {
    IMenu::Hide();
    GameAudioController::StopGameOverTimer();
}

void MenuResurrection::ShouldGiveReward() {
    const Bonus& bonus = BonusRotation[deathReward];
    extraReward->SetActive(bonus.pay != nullptr);
    if (bonus.pay) {
        extraRewardText->text = bonus.text;
        extraRewardSprite->sprite = bonus.sprite;
    }
    // From here on deathReward points one past the bonus being shown.
    deathReward = (deathReward + 1) % static_cast<int>(BonusRotation.size());
}

Routine MenuResurrection::AnimatedShow() {
    co_await Seconds(0.3f);
    // In the tutorial no countdown starts, so the offer stays until the free revive is tapped.
    if (PlayerData::CompleteReviveTutorial) co_await CountdownMenu();
}

Routine MenuResurrection::CountdownMenu() {
    timeInCountdown = 0;
    for (co_await EndOfFrame(); timeInCountdown < TIME_ALLOWED; co_await EndOfFrame()) {
        // Time stands still while a dialog is open, so the offer cannot run out behind it.
        if (!MessageBox::IsShowingDialog()) timeInCountdown += Time::Delta();
        // The extra 0.01 keeps the ring full for the first 0.03 seconds; halfway, at 1.5 seconds,
        // it stands at 0.51.
        TimerFill->fillAmount = 1.01f - timeInCountdown / TIME_ALLOWED;
    }
    if (m_Showing) BackButtonOnClick();
}

void MenuResurrection::OnBackButtonPressed() {
    if (!MessageBox::IsShowingDialog()) TapToSkipOnClick();
}

void MenuResurrection::TapToSkipOnClick() {
    // Skipping only moves the clock to just short of TIME_ALLOWED. The countdown's next steps
    // carry it over the limit, so a skipped offer ends by the same path as one that ran out.
    if (PlayerData::CompleteReviveTutorial && !LoadingAd->IsActiveSelf()) timeInCountdown = 2.99999f;
}

void MenuResurrection::ButtonSaveMeOnClick() {
    if (PlayerData::Gems >= resurrectionCost) StartRoutine(WaitOnGemsPurchased());
}

Routine MenuResurrection::WaitOnGemsPurchased() {
    co_await Seconds(0.1f);
    co_await WaitForDialogs();
    // Checked again because the offer may have closed or the gems been spent during the waits. Two
    // quick taps start two routines, but the first clears m_Showing in Revive, so the second
    // charges nothing.
    if (!m_Showing || PlayerData::Gems < resurrectionCost) co_return;
    if (MayRevive()) {
        PlayerData::Gems -= resurrectionCost;
        ++GameData::BoughtResurrectionsThisRun;
        Analytics::LogEvent("Revive_Tokens");
    }
    Revive();
}

void MenuResurrection::ButtonVideoOnClick() {
    VideoRewardHelper::Instance()->WatchVideo(RewardType::basicRez);
    Analytics::LogEvent("Revive_Ad");
}

void MenuResurrection::VideoWatched() {
    // Videos watched for other rewards are not for this screen.
    if (VideoRewardHelper::Instance()->lastVideoRewardType != RewardType::basicRez) return;
    StartRoutine(FreeRevive());
    // One place back from deathReward, which Show has already moved on. Adding the size first
    // keeps the unsigned sum from wrapping below zero: 0 gives 8, and 2 gives 1.
    const Bonus& offered = BonusRotation[(deathReward + BonusRotation.size() - 1) % BonusRotation.size()];
    if (offered.pay) offered.pay();
}

void MenuResurrection::ButtonTutorialOnClick() {
    PlayerData::CompleteReviveTutorial = true;
    StartRoutine(FreeRevive());
}

Routine MenuResurrection::FreeRevive() {
    co_await WaitForDialogs();
    if (!m_Showing) co_return;
    PlayerData::Revived = true;
    Revive();
}

void MenuResurrection::Revive() {
    // Cleared first, so that neither the countdown nor another waiting routine acts on the offer
    // again.
    m_Showing = false;
    if (MayRevive()) {
        m_GamePlayer->OnMenuResurrect();
        NMenuManager::Manager->PopMenu();
    } else {
        // Popped first, or it would be the end-of-run screen that goes.
        NMenuManager::Manager->PopMenu();
        m_GamePlayer->SendToDeathMenu();
    }
    StartRoutine(CameraBlockTimer());
}

Routine MenuResurrection::CameraBlockTimer() {
    csVeskRun::Instance->reviveCameraBlock = true;
    co_await Seconds(CameraBlockSeconds);
    csVeskRun::Instance->reviveCameraBlock = false;
}

void MenuResurrection::BackButtonOnClick() {
    if (LoadingAd->IsActiveSelf()) return;
    Log::Info("KTRes: Back Button Pressed");
    // This also cuts off a CameraBlockTimer left from an earlier revive, which would then never
    // lower its flag; the next line does it instead.
    StopAllRoutines();
    csVeskRun::Instance->reviveCameraBlock = false;
    m_Showing = false;
    MessageBox::DisableBox(true);
    GameAudioController::PlayMenuBack();

    VideoRewardHelper& videos = *VideoRewardHelper::Instance();
    const bool advertDue = videos.TimeBeforeInterstitialShows >= videos.IntersitialShowThreshold;
    // An advert that is due but not ready is passed over, and the time played is kept, so it
    // remains due for the next death.
    if (!advertDue || !PluginInterface::AdsInstance()->Interstitial.IsReady()) {
        Log::Info("KTRes: Straight to Death");
        return m_GamePlayer->SendToDeathMenu();
    }
    Log::Info("KTRes: KTAds: Interstitial Show");
    DisableLoadAdPanel();
    // The count starts over only when an advert is shown, and from then on the configured gap
    // takes the place of the earlier threshold.
    videos.TimeBeforeInterstitialShows = 0;
    videos.IntersitialShowThreshold =
        static_cast<float>(RemoteConfig::GetInt("GameplayTimeBetweenInterstitials_Seconds"));
}

// Swaps the offer for the LoadingAd panel and shows the interstitial. The active panel also marks
// the run as waiting: it blocks skipping and BackButtonOnClick, and CloseInter acts only while it
// is up.
void MenuResurrection::DisableLoadAdPanel() {
    LoadingAd->SetActive(true);
    SaveMePanel->SetActive(false);
    KTInterstitial& interstitial = PluginInterface::AdsInstance()->Interstitial;
    interstitial.Show();
    interstitial.OnInterstitialClosed.Connect(this, &MenuResurrection::CloseInter);
}

void MenuResurrection::CloseInter() {
    if (!LoadingAd->IsActiveSelf()) return;
    LoadingAd->SetActive(false);
    PluginInterface::AdsInstance()->Interstitial.OnInterstitialClosed.Disconnect(this);
    m_GamePlayer->SendToDeathMenu();
}

Routine MenuResurrection::AnimatedHide(std::function<void()> finishAction) {
    GameAudioController::StopGameOverTimer();
    // An empty function is allowed and skipped.
    if (finishAction) finishAction();
    co_return;
}

Routine MenuResurrection::ResumeGame() {
    co_await EndOfFrame();
    NMenuManager::Manager->ResumeGame();
}
