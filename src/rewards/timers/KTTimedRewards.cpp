/*
 * Pays the steps of a reward ladder in order as play time adds up, then waits to start again.
 * CreationStep restores the saved state, checks for a reset and marks passed steps, in that order.
 * From then on FrameStep either counts play towards the current step or, with the ladder complete,
 * counts towards the reset. The index currentReward decides what is paid next, and timer starts
 * from zero at each step. Progress is stored on pausing and quitting.
 */
#include "rewards/timers/KTTimedRewards.h"

#include "platform/core/Clock.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/net/RemoteConfig.h"
#include "platform/scene/SceneObject.h"
#include "platform/scene/Scenes.h"
#include "platform/storage/Preferences.h"
#include "platform/storage/Resources.h"
#include "player/runner/GamePlayer.h"
#include "player/state/GameData.h"
#include "profile/PlayerData.h"
#include "world/run/csVeskRun.h"

namespace {

/// Time away from the game counts towards the reset once more steps than this are paid.
constexpr int StepsBeforeTimeAwayCounts = 2;
constexpr const char* ResetTimerKey = "TimedRewardsResetTimer";

Saved<int> StoredStep{"CurrentReward"};
Saved<float> StoredTimer{"TimedRewardsTimer"};
Saved<float> StoredResetTimer{ResetTimerKey};
Saved<std::string> StoredCheckTime{"TimeOfLastCheckReward"};
// Written by Save, so it holds the moment of the last pause or quit.
Saved<std::string> StoredPauseTime{"TimeOfLastResetCheckReward"};

// Text that is missing or can't be parsed gives the zero date.
DateTime ReadTime(const Saved<std::string>& stored) {
    return DateTime::Parse(stored.Get()).value_or(DateTime());
}

bool IsRunnerRunning() {
    return GameData::GameState == GameState::Playing && GamePlayer::GamePlayerPlayerState() != PlayerState::Dead &&
           csVeskRun::Instance->hasPickedAge;
}

}  // namespace

void KTTimedRewards::TimedReward::GiveReward() {
    if (given) return;
    Log::Info("TimedRewards: Reward Given!");
    switch (reward) {
        case RewardType::Coins: PlayerData::Coins += amount; break;
        case RewardType::Gems: PlayerData::Gems += amount; break;
        // Adds to the profile first, then copies the new total to GameData, so the two agree.
        case RewardType::Keys: GameData::CurrencyThree = PlayerData::CurrencyThree += amount; break;
        case RewardType::Chests: break;
    }
    // Set before the signal, so a listener that calls GiveReward again isn't paid twice.
    given = true;
    giveReward.Raise();
}

void KTTimedRewards::Assemble() {
    const Scenes::Assembly assembly;
    auto& ladder = SceneObject::Create("KTTimedRewards").Add<KTTimedRewards>();
    const Json steps = Resources::ReadJson("data/timedRewards.json");
    for (const Json& step : steps.Items()) {
        ladder.timedRewards.push_back({.label = step["label"].AsText(),
                                       .reward = ParseEnum<RewardType>(step["reward"].AsText()).value(),
                                       .amount = step["amount"].AsInt(),
                                       .time = step["time"].AsFloat()});
    }
}

DateTime KTTimedRewards::LastPauseTime() {
    return ReadTime(StoredPauseTime);
}

void KTTimedRewards::CreationStep() {
    Instance = this;
    Load();
    CheckForReset();
    // Load caps the timer at the current step's time and later steps are never shorter, so this
    // can mark only steps already passed. With steps of 60, 120 and 300 s and 90 s towards the
    // third, the first is marked; the second is left unmarked, but currentReward is past it.
    for (TimedReward& step : timedRewards) step.given = step.time < timer;
    // Other values leave the counting as the scene made it.
    if (const int switchedOn = RemoteConfig::GetInt("KeyTimer_InGame"); switchedOn == 0 || switchedOn == 1) {
        SetEnabled(switchedOn == 1);
    }
}

void KTTimedRewards::Load() {
    // Comes first, as the next line uses it as an index. The upper bound is the length itself,
    // which stands for a completed ladder, and a saved step beyond a ladder that has become
    // shorter ends up there too.
    currentReward = std::clamp(StoredStep.Get(), 0, static_cast<int>(timedRewards.size()));
    timer = IsComplete() ? 0 : std::clamp(StoredTimer.Get(), 0.0f, timedRewards[currentReward].time);
    TimeOfLastCheck = ReadTime(StoredCheckTime);
    // Save writes this key together with the pause time. Without it there is no pause to measure
    // from, and the time away would be counted from the zero date.
    if (!Preferences::HasKey(ResetTimerKey)) return;
    resetTimer = std::max(StoredResetTimer.Get(), 0.0f);
    if (currentReward > StepsBeforeTimeAwayCounts) {
        // With three steps paid, five hours away add 18000 s, which is over resetTimerMax, so the
        // check after Load restarts the ladder even if steps are left. A clock that was set back
        // adds nothing.
        resetTimer += std::max(static_cast<float>((Clock::UtcNow() - LastPauseTime()).TotalSeconds()), 0.0f);
    }
}

void KTTimedRewards::Save() const {
    StoredTimer = timer;
    StoredResetTimer = resetTimer;
    StoredStep = currentReward;
    StoredPauseTime = Clock::UtcNow().ToString();
}

void KTTimedRewards::OnPauseChanged(bool paused) {
    if (paused) Save();
}

void KTTimedRewards::FrameStep() {
    if (!IsComplete() && IsRunnerRunning()) CountPlay();
    // Asked again because CountPlay may just have paid the last step.
    if (!IsComplete()) return;
    resetTimer += Time::Delta();
    if (resetTimer >= resetTimerMax) CheckForReset();
}

void KTTimedRewards::CountPlay() {
    timer += Time::Delta();
    if (timer < timedRewards[currentReward].time) return;
    timedRewards[currentReward].GiveReward();
    // Time beyond the step is dropped: reaching 60.02 s of 60 starts the next step at 0. Listeners
    // to giveReward run before this, so they still see the paid step as the current one.
    timer = 0;
    ++currentReward;
}

void KTTimedRewards::CheckForReset() {
    if (resetTimer > resetTimerMax) {
        Log::Info("RESET REWARD");
        ResetLadder();
    }
    const DateTime now = Clock::UtcNow();
    // The month is needed too, or the 5th of one month would pass for the 5th of the next.
    if (now.Day() != TimeOfLastCheck.Day() || now.Month() != TimeOfLastCheck.Month()) ResetLadder();
    TimeOfLastCheck = now;
    StoredCheckTime = now.ToString();
}

void KTTimedRewards::ResetLadder() {
    for (TimedReward& step : timedRewards) step.Reset();
    currentReward = 0;
    timer = resetTimer = 0;
}
