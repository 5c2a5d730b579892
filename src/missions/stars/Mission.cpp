/*
 * Keeps the star missions moving: progress completes a mission, a refresh of the slots pays its
 * stars, and the stars fill ranks that raise the multiplier and pay coins. Completing and paying
 * are separate steps, joined by the isComplete flag, which is saved so that a reward can still be
 * paid after a restart. The three slots hold indices into the mission table, and the rank decides
 * which missions may be drawn for them. LoadAll should come before play, because the rank and the
 * missions' tiers are held in memory and written back only when marked dirty.
 */
#include "missions/stars/Mission.h"

#include "menus/stack/NMenuManager.h"
#include "missions/achievements/Achievements.h"
#include "platform/core/Random.h"
#include "platform/net/Analytics.h"
#include "platform/storage/Preferences.h"
#include "player/audio/GameAudioController.h"
#include "player/state/GameData.h"
#include "profile/PlayerData.h"
#include "rewards/wordhunt/DailyTaskManager.h"

namespace {

constexpr int MissionCost = 500;
constexpr int RanksPerAllowedStar = 5;
constexpr int MostAllowedStars = 3;

// The reference ties a store key to its static index, so writing to a slot changes
// CurrentMissionA, B or C itself.
struct Slot {
    int& index;
    const char* key;
};

const std::array<Slot, Mission::SlotCount> Slots{{
    {Mission::CurrentMissionA, "CurrentMissionA"},
    {Mission::CurrentMissionB, "CurrentMissionB"},
    {Mission::CurrentMissionC, "CurrentMissionC"},
}};

int LastRank() {
    return static_cast<int>(Mission::Ranks().size()) - 1;
}

}  // namespace

// Stars come from the position: goals {2, 4, 6, 8} become tiers paying 1, 2, 3 and 4 stars. Empty
// goals still get one tier, so that indexing by timesCompleted always finds an entry.
Mission::Mission(std::string name, MissionType type, bool oneRun, bool loops, const std::vector<std::int64_t>& goals)
    : m_Name(std::move(name)),
      m_MissionType(type),
      m_OneRun(oneRun),
      m_Loopable(loops),
      m_Cost(goals.empty() ? 0 : MissionCost) {
    for (const std::int64_t goal : goals)
        goalsAndStars.push_back({static_cast<int>(goalsAndStars.size()) + 1, Saturate(goal)});
    if (goals.empty()) goalsAndStars.push_back({0, 0});
}

int Mission::Goal() const {
    const std::int64_t goal = goalsAndStars[timesCompleted].goal;
    const bool inPoints =
        m_MissionType == MissionType::GainPoints || m_MissionType == MissionType::GainPointsWithMultiplier;
    // The product is taken in 64 bits and only then brought down to int, so a large multiplier
    // can't wrap it.
    return Saturate(inPoints ? goal * GameData::ScoreMultipluerNoDouble() : goal);
}

void Mission::SetTimesCompleted(int tier) {
    timesCompleted = std::clamp(tier, 0, static_cast<int>(goalsAndStars.size()) - 1);
}

void Mission::SetProgress(float progress) {
    // Lets 0 through even at the goal, as that is how a finished mission is reset. Other values
    // stop here, so completion isn't announced twice.
    if (progress != 0 && HasReachedGoal()) return;
    m_IsDirty = true;
    m_Progress = progress;
    if (!HasReachedGoal()) return;

    Skip = false;
    // Cuts off any overshoot: 310 of 300 is kept as 300.
    m_Progress = static_cast<float>(Goal());
    isComplete = true;
    NMenuManager::Manager->SendNotification("Mission Complete", GenerateDescriptionFromMission(*this));
    GameAudioController::PlayUIUnlock();
    CompletedAMission = true;
    Preferences::SetInt("MissionComplete", 1);
}

void Mission::SetFillProgress(float progress) {
    if (progress != 0 && HasReachedGoal()) return;
    SetProgress(progress);
    // Testing the goal first also keeps a goal of 0 from being divided by. With a goal of 300, a
    // progress of 150 gives 0.5.
    m_ProgressFillValue = HasReachedGoal() ? 1 : progress / static_cast<float>(Goal());
}

Mission* Mission::At(int index) {
    return index >= 0 && index < std::ssize(OneStarMissions()) ? &OneStarMissions()[index] : nullptr;
}

Mission* Mission::InSlot(int slot) {
    return At(Slots.at(slot).index);
}

void Mission::AddMissionProgressInner(MissionType type, float amount, int index) {
    if (Mission* mission = At(index); mission && mission->m_MissionType == type)
        mission->SetProgress(mission->m_Progress + amount);
}

void Mission::ResetOneRunMissions() {
    for (Mission& mission : OneStarMissions()) {
        // Missions at their goal keep their progress between runs.
        if (mission.m_OneRun && !mission.HasReachedGoal()) mission.m_Progress = 0;
    }
}

void Mission::UpdateCurrentMissionSet() {
    // All three are read before any is checked, because a draw for one slot must exclude the
    // missions in the other two.
    for (const Slot& slot : Slots) slot.index = PlayerData::GetIntSecure(slot.key);
    for (int pos = 1; pos < SlotCount; ++pos) {
        // Three stored zeroes become 0, 1 and 2, which keeps the slots from sharing a mission.
        if (CurrentMissionA == 0 && Slots[pos].index == 0)
            PlayerData::SetIntSecure(Slots[pos].key, Slots[pos].index = pos);
    }
    for (const Slot& slot : Slots) CheckComplete(slot.index, slot.key);
    M_IsRankDirty = true;
}

void Mission::UpdateIndividualMission(int pos) {
    if (pos != 0 && pos != 1) pos = 2;
    const Slot& slot = Slots[pos];
    const int stored = PlayerData::GetIntSecure(slot.key);
    slot.index = stored == 0 ? pos : stored;
    CheckComplete(slot.index, slot.key);
    M_IsRankDirty = true;
}

void Mission::CheckComplete(int& currentMission, const std::string& MissionString) {
    // Tests the flag and not the goal, because a goal in points can rise with the multiplier after
    // it was met.
    if (Mission* finished = At(currentMission); finished && finished->isComplete) {
        finished->SetProgress(0);
        for (int star = 0; star < finished->Stars(); ++star) AddStar();
        PlayerData::ShowingNewMissionTag = true;
        // The finished mission is still flagged complete and still in its slot here, so it can't
        // be drawn again at once. Its stars had to be paid before Advance, which changes what
        // Stars returns.
        currentMission = DrawMission();
        At(currentMission)->SetProgress(0);
        PlayerData::SetIntSecure(MissionString, currentMission);
        finished->Advance();
    }
    SaveAll();
    Achievements::SaveAll();
}

void Mission::AddStar() {
    M_IsRankDirty = true;
    const Rank& rank = Ranks()[CurrentRank];
    // With 3 stars needed, the third one passes this line, pays the rank's reward and starts the
    // next rank at 0 stars. At the last rank the count starts over and the coins are paid again,
    // but the rank stays.
    if (++StarsInRank < rank.StarsInLevel) return;

    if (rank.Reward == RankRewards::Multiplier) CurrentMultiplier = Saturate(std::int64_t{CurrentMultiplier} + 1);
    PlayerData::Coins += rank.CoinReward;
    Analytics::LogEarn("coins", rank.CoinReward);
    if (CurrentRank < LastRank()) {
        ++CurrentRank;
        Achievements::AddProgressToAchievements(AchievementType::RankUp, 1);
    }
    StarsInRank = 0;
    AddProgressToMissions(MissionType::GainRank, 1);
}

// Prefers missions that still have a tier within the rank's allowance and falls back on looping
// ones. CurrentRank 7 allows 1 + 7 / 5 = 2 stars, so a mission on its third tier counts as spent
// until rank 10. Returns 0 when there is nothing to pick.
int Mission::DrawMission() {
    const int allowedStars = std::min(1 + CurrentRank / RanksPerAllowedStar, MostAllowedStars);
    std::vector<int> fresh, looping;
    for (int index = 0; const Mission* mission = At(index); ++index) {
        if (mission->isComplete || index == CurrentMissionA || index == CurrentMissionB || index == CurrentMissionC)
            continue;
        const bool spent =
            mission->Stars() > allowedStars || (mission->IsOnLastTier() && mission->goalsAndStars.size() > 1);
        if (!spent) fresh.push_back(index);
        if (spent && mission->m_Loopable) looping.push_back(index);
    }
    if (fresh.empty() && looping.empty()) return 0;
    return Random::Pick(fresh.empty() ? looping : fresh);
}

void Mission::Advance() {
    // Leaves isComplete set, which bars a mission that doesn't loop from later draws. A looping
    // one goes on and stays on its last tier, since SetTimesCompleted clamps.
    if (IsOnLastTier() && !m_Loopable) return;
    isComplete = false;
    SetProgress(0);
    SetTimesCompleted(timesCompleted + 1);
    Achievements::AddProgressToAchievements(AchievementType::CompleteMission, 1);
}

void Mission::Save() {
    if (std::exchange(m_IsDirty, false)) {
        // The store holds whole numbers, so a fraction of progress is lost on reloading.
        StoredProgress() = TruncateToInt(m_Progress);
        StoredTier() = timesCompleted;
        StoredCompletion() = isComplete;
    }
    Preferences::SetInt("MissionClaimed", IsClaimed);
}

void Mission::Load() {
    IsClaimed = Preferences::GetInt("MissionClaimed") != 0;
    // Written directly, since SetProgress would announce a stored completion again.
    m_Progress = static_cast<float>(StoredProgress());
    SetTimesCompleted(StoredTier());
    isComplete = StoredCompletion();
}

void Mission::SaveAll() {
    for (Mission& mission : OneStarMissions()) mission.Save();
    if (DailyTaskManager::Manager) DailyTaskManager::Manager->Save();
    SaveRank();
}

void Mission::LoadAll() {
    for (Mission& mission : OneStarMissions()) mission.Load();
    LoadRank();
    Achievements::LoadAll();
}

void Mission::SaveRank() {
    if (!std::exchange(M_IsRankDirty, false)) return;
    PlayerData::SetIntSecure("CurrentRank", CurrentRank);
    PlayerData::SetIntSecure("StarsInRank", StarsInRank);
    PlayerData::SetIntSecure("CurrentMultiplier", CurrentMultiplier);
}

void Mission::LoadRank() {
    CurrentRank = std::clamp(PlayerData::GetIntSecure("CurrentRank"), 0, LastRank());
    // Needs the clamped rank from the line above, as it indexes the table with it.
    StarsInRank = std::clamp(PlayerData::GetIntSecure("StarsInRank"), 0, Ranks()[CurrentRank].StarsInLevel);
    CurrentMultiplier = PlayerData::GetIntSecure("CurrentMultiplier");
}
