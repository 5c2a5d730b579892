#pragma once

#include "platform/core/DateTime.h"
#include "rewards/flight/RewardCollection.h"

class Button;
class Image;
class Layout;
class Text;

/// The more-games page's gift, which can be claimed again after some hours.
class MoreGamesFreeCoins : public Component {
public:
    enum class RewardType { Coins, Gems, Keys };

    static constexpr int hoursToUnlock = 8;

    MoreGamesFreeCoins(const Layout& tile, SceneObject& panel);

    void Init(int rewardAmount, RewardType type);
    void UpdateTime();
    bool CanClaim() const;
    /// Flies the reward to its counter, and pays it as it lands.
    Routine OnClick();
    /// Pays at once if a reward is in flight.
    void Settle();

private:
    void ShowState() const;

    Handle<Button> button;
    Handle<Text> amountText, timerText;
    Handle<Image> rewardSprite;
    Handle<SceneObject> tick, m_Timer;
    RewardCollection::AnimationStyle m_Flight;

    int amount = 0;
    RewardType rewardType = RewardType::Coins;
    bool claimed = false;
    bool m_InFlight = false;
    /// The local time from which it can be claimed again.
    DateTime timeRemaining;
};
