#pragma once

#include <string>

#include "platform/core/DateTime.h"
#include "platform/ui/widgets/Sprite.h"

/// A character's tally of runs that fills by itself every few minutes, and is worth coins when full. Times are local.
struct KTCollectableRun {
    int CharacterID = 0;
    std::string Name;
    Sprite Icon;
    int RunsToDo = 0, RunsDone = 0, RunsPerUpdate = 0;
    float UpdateMinutes = 1;
    DateTime lastTimeCheck, lastUpdateTime, nextTimeCheck;
    /// The three times of day, as of the last CheckUpdate.
    std::string lastTimeCheckTS, lastUpdateTimeTS, nextTimeCheckTS;
    /// In coins.
    int Reward = 0;
    bool ReadyToCollect = false;

    void Start();
    /// Adds one lot of runs if it is due, however long ago that was.
    void CheckUpdate();
    /// Empties the tally.
    void Collect();
};
