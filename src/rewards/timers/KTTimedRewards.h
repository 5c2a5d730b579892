#pragma once

#include <string>
#include <vector>

#include "platform/core/DateTime.h"
#include "platform/core/Signal.h"
#include "platform/scene/Component.h"

/// A ladder of rewards for time spent running, read from "data/timedRewards.json". It starts again four hours after
/// its last step, or on a new UTC day, and counts only while the remote setting "KeyTimer_InGame" is 1.
class KTTimedRewards : public Component {
public:
    enum class RewardType { Coins, Gems, Keys, Chests };

    struct TimedReward {
        std::string label;
        RewardType reward = RewardType::Coins;
        int amount = 0;
        /// Seconds of play after the step before, and never fewer than that step's.
        float time = 0;
        bool given = false;

        /// Pays once until it is reset.
        void GiveReward();
        void Reset() { given = false; }
    };

    static constexpr float resetTimerMax = 14400;

    static inline Handle<KTTimedRewards> Instance;
    /// Raised after each payment.
    static inline Signal<> giveReward;

    static void Assemble();
    /// When the game was last paused or closed, in UTC; the zero date if it never was.
    static DateTime LastPauseTime();

    std::vector<TimedReward> timedRewards;
    /// The next step to pay; the ladder's length once all are paid.
    int currentReward = 0;

    void CheckForReset();

private:
    void CreationStep() override;
    void FrameStep() override;
    void OnPauseChanged(bool paused) override;
    void OnQuit() override { Save(); }

    bool IsComplete() const { return currentReward >= std::ssize(timedRewards); }
    void Load();
    void Save() const;
    void CountPlay();
    void ResetLadder();

    /// Seconds of play towards the current step, and seconds since the ladder was completed.
    float timer = 0, resetTimer = 0;
    DateTime TimeOfLastCheck;
};
