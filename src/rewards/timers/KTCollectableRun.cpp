/*
 * Adds runs to a tally as clock time passes, whenever CheckUpdate is called after Start has set
 * the first reference time.
 */
#include "rewards/timers/KTCollectableRun.h"

#include <fmt/format.h>

#include "platform/core/Clock.h"
#include "platform/core/Math.h"

namespace {

std::string TimeOfDay(DateTime time) {
    return fmt::format("{:02}:{:02}:{:02}", time.Hour(), time.Minute(), time.Second());
}

}  // namespace

void KTCollectableRun::Start() {
    lastUpdateTime = Clock::Now();
}

void KTCollectableRun::CheckUpdate() {
    lastTimeCheck = Clock::Now();
    nextTimeCheck = lastUpdateTime.AddMinutes(UpdateMinutes);
    if (lastTimeCheck > nextTimeCheck) {
        // Added in 64 bits and then brought back into range, so a large tally can't overflow. It
        // may pass RunsToDo: 9 of 10 plus 3 gives 12.
        RunsDone = Saturate(std::int64_t{RunsDone} + RunsPerUpdate);
        if (RunsDone >= RunsToDo) ReadyToCollect = true;
        lastUpdateTime = lastTimeCheck;
    }
    lastTimeCheckTS = TimeOfDay(lastTimeCheck);
    lastUpdateTimeTS = TimeOfDay(lastUpdateTime);
    nextTimeCheckTS = TimeOfDay(nextTimeCheck);
}

void KTCollectableRun::Collect() {
    ReadyToCollect = false;
    RunsDone = 0;
}
