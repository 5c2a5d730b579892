#pragma once

#include "missions/stars/MissionType.h"

// TODO(missions): only what others call so far.
class Mission {
public:
    static inline int CurrentMultiplier = 0;
    static void LoadAll() {}
    static void SaveAll() {}
    static void ResetOneRunMissions() {}
    static void UpdateCurrentTile() {}
    static void AddProgressToMissions(MissionType, float) {}
};
