/*
 * Holds the achievement table and moves its entries towards their goals. The Add methods pick
 * entries by type, exact goal or index, and every change they make goes through SetProgress, which
 * clamps, detects completion and marks the entry for saving. Partial progress reaches storage when
 * SaveAll runs, whereas a completed entry is written at once.
 */
#include "missions/achievements/Achievements.h"

// The table is built on the first call and shared from then on. Names form the storage keys, so
// renaming an entry cuts it off from its saved progress; reordering changes what
// AddProgressToSpecificAchievements reaches.
std::vector<Achievements>& Achievements::AchievementsArray() {
    using enum AchievementType;
    constexpr bool OneRun = true, AllRuns = false;
    static std::vector<Achievements> table{
        {"Point Horde", ScorePoints, 100000, OneRun},
        {"The Best There Is", ScorePoints, 500000, OneRun},
        {"The Best There Was", ScorePoints, 1000000, OneRun},
        {"The Best There Ever Will Be", ScorePoints, 2500000, OneRun},
        {"Never Gives Up", Resurrect, 2, OneRun},
        {"Board That Gravity Forgot", AirTime, 30, OneRun},
        {"Make It Rain", SpendCoins, 100000, AllRuns},
        {"And That's The Bottom Line", CollectExactCoins, 316, OneRun},
        {"Best Since Day One", CollectExactCoins, 434, OneRun},
        {"Booyaka Booyaka", CollectExactCoins, 619, OneRun},
        {"It's Over 9000", HaveCoins, 9001, OneRun},
        {"Crash Test Dummy", Crash, 100, AllRuns},
        {"I Have the Power", UseAllPowerups, 1, OneRun},
        {"Feed Me More", UseAllConsumables, 1, OneRun},
        {"This Gonna Be Good", BuyConsumable, 1, OneRun},
        {"Mission Possible", CompleteMission, 10, AllRuns},
        {"Mission Improbable", CompleteMission, 25, AllRuns},
        {"Mission Impossible", CompleteMission, 50, AllRuns},
        {"And You Can't Teach That", CompleteMission, 100, AllRuns},
        {"Maxed Out", UpgradePowerup, 1, OneRun},
        {"A New Power Is Rising", RankUp, 1, OneRun},
        {"Maxing and Relaxing", RankUp, 35, AllRuns},
        {"Inconceivable", RankUp, 98, AllRuns},
    };
    return table;
}

void Achievements::AddProgressToAchievements(AchievementType type, float amount) {
    for (Achievements& achievement : AchievementsArray()) {
        if (achievement.m_Type == type) achievement.SetProgress(achievement.m_Progress + amount);
    }
}

void Achievements::AddExactProgressToAchievements(AchievementType type, float amount) {
    for (Achievements& achievement : AchievementsArray()) {
        // An amount of 316 matches the goal of 316 and completes that entry in one step, while 317
        // matches none of the coin goals.
        if (achievement.m_Type == type && achievement.m_Goal == amount)
            achievement.SetProgress(achievement.m_Progress + amount);
    }
}

void Achievements::AddProgressToSpecificAchievements(int index, float amount) {
    // An index outside the table makes at() throw.
    Achievements& achievement = AchievementsArray().at(index);
    achievement.SetProgress(achievement.m_Progress + amount);
}

void Achievements::ResetOneRunAchievements() {
    for (Achievements& achievement : AchievementsArray()) {
        // Finished entries are left alone. One with 20 of 30 goes back to 0 and is marked for the
        // next save.
        if (achievement.m_OneRun && achievement.m_Progress < achievement.m_Goal) achievement.SetProgress(0);
    }
}

void Achievements::SaveAll() {
    for (Achievements& achievement : AchievementsArray()) achievement.Save();
}

void Achievements::LoadAll() {
    for (Achievements& achievement : AchievementsArray()) achievement.Load();
}

void Achievements::SetProgress(float progress) {
    if (isComplete) return;
    m_IsDirty = true;
    // Progress stops at the goal: 98 of 100 plus 5 is kept as 100, and the entry counts as
    // complete.
    m_Progress = std::min(progress, m_Goal);
    isComplete = progress >= m_Goal;
    if (isComplete) Save();
}

void Achievements::Save() {
    // Reads and clears the mark in one step, so entries unchanged since their last save are not
    // written again.
    if (!std::exchange(m_IsDirty, false)) return;
    // Fractions are dropped in storage, so 12.7 seconds of air time load again as 12.
    StoredProgress() = TruncateToInt(m_Progress);
    StoredCompletion() = isComplete;
}

void Achievements::Load() {
    m_Progress = static_cast<float>(StoredProgress());
    isComplete = StoredCompletion();
}
