#pragma once

#include <string>
#include <vector>

#include "missions/stars/MissionType.h"
#include "profile/Saved.h"

/// A star mission: a goal in up to four tiers, whose stars fill the player's rank. The static part holds the table,
/// the three slots and the rank.
class Mission {
public:
    enum class RankRewards { Multiplier, MysteryBox };

    struct Rank {
        std::string Name;
        int StarsInLevel;
        int CoinReward;
        RankRewards Reward;
    };

    static constexpr int SlotCount = 3;

    /// Indices into OneStarMissions. They are read from the store only when the slots are refreshed.
    static inline int CurrentMissionA = 0, CurrentMissionB = 0, CurrentMissionC = 0;
    static inline int CurrentRank = 0, StarsInRank = 0, CurrentMultiplier = 0;
    static inline bool CompletedAMission = false;
    static inline bool M_IsRankDirty = false;

    static std::vector<Mission>& OneStarMissions();
    static bool IsSlotAClaimed() { return InSlot(0) && InSlot(0)->IsClaimed; }
    static const std::vector<Rank>& Ranks();
    /// The mission in slot 0, 1 or 2; none when the slot's index is outside the table.
    static Mission* InSlot(int slot);

    /// Feeds the mission in slot A.
    static void AddProgressToMissions(MissionType type, float amount) {
        AddMissionProgressInner(type, amount, CurrentMissionA);
    }
    static void AddMissionProgressInner(MissionType type, float amount, int index);
    static std::string GenerateDescriptionFromMission(const Mission& mission);
    static void ResetOneRunMissions();
    static void UpdateCurrentTile() {}

    /// Reads the slots, and pays and replaces their completed missions.
    static void UpdateCurrentMissionSet();
    static void UpdateIndividualMission(int pos);
    static void CheckComplete(int& currentMission, const std::string& MissionString);

    /// These write to the store without flushing it. LoadAll also loads the achievements.
    static void SaveAll();
    static void LoadAll();
    static void SaveRank();
    static void LoadRank();

    /// Tier n pays n + 1 stars. With no goals it is the placeholder that pays none and asks for nothing.
    Mission(std::string name, MissionType type, bool oneRun, bool loops, const std::vector<std::int64_t>& goals);

    /// Set by a paid skip.
    bool Skip = false;

    const std::string& Name() const { return m_Name; }
    MissionType Type() const { return m_MissionType; }
    static std::string Description() { return "INVALID DESC"; }
    bool Loopable() const { return m_Loopable; }
    int Cost() const { return m_Cost; }
    int TimesCompleted() const { return timesCompleted; }
    void SetTimesCompleted(int tier);
    bool IsComplete() const { return isComplete; }
    void SetIsComplete(bool complete) { isComplete = complete; }

    /// Of the present tier. A goal in points grows with the score multiplier.
    int Goal() const;
    int Stars() const { return goalsAndStars[timesCompleted].stars; }
    bool HasReachedGoal() const { return m_Progress >= static_cast<float>(Goal()); }

    float Progress() const { return m_Progress; }
    /// Reaching the goal completes the mission and announces that; from then on only 0 is taken.
    void SetProgress(float progress);
    float FillProgress() const { return m_ProgressFillValue; }
    /// As SetProgress, and keeps the share of the goal for a progress bar.
    void SetFillProgress(float progress);

    void Save();
    void Load();

private:
    struct Tier {
        int stars, goal;
    };

    static Mission* At(int index);
    static void AddStar();
    static int DrawMission();

    bool IsOnLastTier() const { return timesCompleted + 1 >= static_cast<int>(goalsAndStars.size()); }
    void Advance();
    Secure<int> StoredProgress() const { return {"M" + m_Name}; }
    Secure<int> StoredTier() const { return {"TimesCompletedM" + m_Name}; }
    Secure<bool> StoredCompletion() const { return {"CompletedM" + m_Name}; }

    std::string m_Name;
    MissionType m_MissionType;
    bool m_OneRun, m_Loopable;
    int m_Cost;
    std::vector<Tier> goalsAndStars;

    float m_Progress = 0;
    float m_ProgressFillValue = 0;
    int timesCompleted = 0;
    bool isComplete = false;
    bool m_IsDirty = false;
    bool IsClaimed = false;
};
