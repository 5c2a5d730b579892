/*
 * Counts down seconds of play on the HUD, gives a chest at zero and begins again. StartTimer loads
 * the stored time and starts a routine that calls Tick once per second of play, and LogTimer stops
 * it and stores what is left. The panel's swelling and shrinking run in a second routine, and
 * endAnimationStarted keeps the swelling from being started over.
 */
#include "rewards/timers/RewardTimer.h"

#include "menus/hud/MenuPlay.h"
#include "menus/stack/NMenuManager.h"
#include "platform/core/DateTime.h"
#include "platform/core/Time.h"
#include "platform/net/RemoteConfig.h"
#include "platform/scene/Scenes.h"
#include "platform/ui/Ui.h"
#include "player/runner/GamePlayer.h"
#include "player/state/GameData.h"
#include "profile/PlayerData.h"

namespace {

/// The time left is stored and shown as minutes and seconds only.
constexpr int LongestCountdown = 3599;
// The swelling starts four ticks before the chest.
constexpr int SwellSeconds = 4;
constexpr float SwollenScale = 1.5f;
// Must outlast those ticks: the flag is cleared only after 1 s of scaling and this rest, so the
// shrinking takes over before the swelling could be started again.
constexpr float RestAfterScaling = 5;

}  // namespace

void RewardTimer::Assemble() {
    const Scenes::Assembly assembly;
    const Layout layout = Layout::Piece("RewardTimer", *NMenuManager::Manager->m_MenuPlay->rewardTimerSlot);
    // Not on the panel, which is hidden with the HUD.
    auto& timer = SceneObject::Create("RewardTimer").Add<RewardTimer>();
    timer.panel = &layout.Root();
    layout.Bind(timer.timeRemaining, "timeRemaining");
    layout.Bind(timer.fillImage, "fillImage");
    NMenuManager::Manager->rewardTimer = &timer;
}

void RewardTimer::StartStep() {
    startScale = panel->LocalScale();
    endScale = startScale * SwollenScale;
    if (PlayerData::RewardTimeCurrent == "-1" || PlayerData::RewardTimeTarget <= 0) {
        PlayerData::RewardTimeTarget = RemoteConfig::GetInt("Chest_Reward_Timer");
    }
    // At least 1, because ShowTimeLeft divides by it.
    fillImageMax = std::clamp(PlayerData::RewardTimeTarget.Get(), 1, LongestCountdown);
    LoadTimeLeft();
    // Puts a proper time in place of a "-1", so the next start keeps the target chosen now.
    StoreTimeLeft();
}

void RewardTimer::LoadTimeLeft() {
    const auto stored = DateTime::Parse(PlayerData::RewardTimeCurrent.Get());
    // The minute and second of a date hold the time: 754 s is stored as 12:34 and read back as 12
    // * 60 + 34. The cap matters when the countdown has become shorter since.
    totalSeconds = stored ? std::min(stored->Minute() * 60 + stored->Second(), fillImageMax) : fillImageMax;
}

void RewardTimer::StoreTimeLeft() const {
    PlayerData::RewardTimeCurrent = DateTime().AddSeconds(totalSeconds).ToString();
}

void RewardTimer::ShowTimeLeft() const {
    timeRemaining->text = fmt::format("{:02}:{:02}", totalSeconds / 60, totalSeconds % 60);
    // The image fills as time runs out: with 15 of 60 s left it is at 0.75.
    fillImage->fillAmount = 1 - static_cast<float>(totalSeconds) / static_cast<float>(fillImageMax);
}

void RewardTimer::StartTimer() {
    // A countdown left running would tick alongside the new one. This may also cut off an
    // animation halfway, hence the reset of the flag and the scale.
    StopAllRoutines();
    endAnimationStarted = false;
    panel->SetLocalScale(startScale);
    LoadTimeLeft();
    ShowTimeLeft();
    StartRoutine(StartRewardTimer());
}

void RewardTimer::LogTimer() {
    StopAllRoutines();
    StoreTimeLeft();
}

Routine RewardTimer::StartRewardTimer() {
    for (float sinceTick = 0;;) {
        co_await NextFrame();
        if (GameData::GameState == GameState::Pause) continue;
        if (GameData::GameState != GameState::Playing) co_return;
        // The remainder is kept, so no time is lost: a frame that brings the sum to 2.3 ticks
        // twice and leaves 0.3.
        for (sinceTick += Time::Delta(); sinceTick >= 1; sinceTick -= 1) Tick();
    }
}

void RewardTimer::Tick() {
    // Zero stays on view for a second before the chest comes. The tick that refills also counts
    // down, so a length of 60 shows 59 to 0 and pays every 60 ticks.
    if (totalSeconds <= 0) {
        totalSeconds = fillImageMax;
        StoreTimeLeft();  // With the chest, so that no restart finds it still due.
        GamePlayer::m_GamePlayer->TimeChestAnimation();
        AnimatePanel(true);
    }
    if (totalSeconds <= SwellSeconds && !std::exchange(endAnimationStarted, true)) AnimatePanel(false);
    --totalSeconds;
    ShowTimeLeft();
}

void RewardTimer::AnimatePanel(bool shrink) {
    m_Animation.Stop();
    m_Animation = StartRoutine(CountdownComplete(shrink));
}

Routine RewardTimer::CountdownComplete(bool _shrink) {
    // Starts from the present size, so shrinking after an interrupted swelling doesn't jump.
    const Vec3 from = panel->LocalScale();
    for (float t = 0; t < 1;) {
        co_await NextFixedStep();
        t += Time::Delta();
        panel->SetLocalScale(Lerp(from, _shrink ? startScale : endScale, t));
    }
    co_await Seconds(RestAfterScaling);
    endAnimationStarted = false;
}
