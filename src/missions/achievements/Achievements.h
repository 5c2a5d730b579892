#pragma once

#include "missions/achievements/AchievementType.h"

// TODO(missions): only what others call so far.
class Achievements {
public:
    static void AddProgressToAchievements(AchievementType, float) {}
    static void AddExactProgressToAchievements(AchievementType, float) {}
    static void AddProgressToSpecificAchievements(int, float) {}
    static void ResetOneRunAchievements() {}
    static void SaveAll() {}
};
