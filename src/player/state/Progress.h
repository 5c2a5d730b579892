#pragma once

#include "missions/random/MissionCode.h"
#include "missions/stars/MissionType.h"

/// How a run reports what the player has done: by type to the star missions, by code to the random ones.
namespace Progress {

void Add(MissionType type, float amount);
inline void Add(MissionType type, int amount = 1) {
    Add(type, static_cast<float>(amount));
}
void Add(MissionCode code, int amount = 1);

}  // namespace Progress
