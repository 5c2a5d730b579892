#pragma once

#include <string>
#include <vector>

#include "missions/achievements/AchievementType.h"
#include "profile/Saved.h"

/// One achievement, and the table of them all. They are kept on this device only.
class Achievements {
public:
    static inline Secure<bool> SentToPlay{"SentToPlay", false};

    static std::vector<Achievements>& AchievementsArray();

    static void AddProgressToAchievements(AchievementType type, float amount);
    /// Reaches only the achievements whose goal is exactly this amount.
    static void AddExactProgressToAchievements(AchievementType type, float amount);
    static void AddProgressToSpecificAchievements(int index, float amount);
    static void ResetOneRunAchievements();
    static void SaveAll();
    static void LoadAll();

    /// There is no game service to report to.
    static void AddProgressForGooglePlayAndGameCenter() {}
    static void MakeSureCompleteOnServer() {}

    Achievements(std::string name, AchievementType type, int goal, bool oneRun)
        : m_Name(std::move(name)), m_Type(type), m_Goal(static_cast<float>(goal)), m_OneRun(oneRun) {}

    const std::string& Name() const { return m_Name; }
    bool IsComplete() const { return isComplete; }
    float Progress() const { return m_Progress; }
    /// Reaching the goal completes and saves it; after that it never changes.
    void SetProgress(float progress);
    void Save();
    void Load();

private:
    Secure<int> StoredProgress() const { return {"Achiev" + m_Name}; }
    Secure<bool> StoredCompletion() const { return {"CompletedAchieve" + m_Name}; }

    std::string m_Name;
    AchievementType m_Type;
    float m_Goal;
    bool m_OneRun;
    float m_Progress = 0;
    bool m_IsDirty = false;
    bool isComplete = false;
};
