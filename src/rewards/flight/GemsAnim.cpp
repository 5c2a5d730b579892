/*
 * Fills in the gem display from the player's balance and from the current step of KTTimedRewards,
 * whose Instance must exist by then.
 */
#include "rewards/flight/GemsAnim.h"

#include "platform/ui/Ui.h"
#include "player/audio/GameAudioController.h"
#include "player/state/GameData.h"
#include "rewards/timers/KTTimedRewards.h"

void GemsAnim::EnableGems() const {
    const std::array piles{gem1x, gems2x, gems3x, gems4x};
    const int step = KTTimedRewards::Instance->currentReward;
    // Steps run from 1 to 4 here; at another step the piles stay as they were.
    if (step < 1 || step > std::ssize(piles)) return;
    for (int count = 1; const Image* pile : piles) pile->SetActive(count++ == step);
}

void GemsAnim::SetGemsAmount() const {
    GemsScore->text = std::to_string(GameData::CurrencyThree);
}

void GemsAnim::SetRewardAmount() const {
    const KTTimedRewards& ladder = *KTTimedRewards::Instance;
    // The same step is a zero-based index here: at step 2 the text shows the third entry's amount.
    // Past the last entry the text is kept, but the gem still turns grey.
    if (ladder.currentReward < std::ssize(ladder.timedRewards)) {
        rewardAmount->text = fmt::format("x{}", ladder.timedRewards[ladder.currentReward].amount);
    }
    Gem->colour = GemGray;
}

void GemsAnim::PlaySounds23() const {
    EnableGems();
    GameAudioController::PlayGemReward2();
    GameAudioController::PlayGemReward3();
}
