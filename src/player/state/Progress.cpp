/*
 * Passes each report on to the mission system that its overload belongs to.
 */
#include "player/state/Progress.h"

#include "missions/random/MissionManager.h"
#include "missions/stars/Mission.h"

void Progress::Add(MissionType type, float amount) {
    Mission::AddProgressToMissions(type, amount);
}

void Progress::Add(MissionCode code, int amount) {
    // Progress reported while there is no manager is dropped, not kept for later.
    if (MissionManager::instance) MissionManager::instance->AddProgress(code, amount);
}
