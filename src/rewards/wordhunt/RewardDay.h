#pragma once

#include <string_view>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/ui/widgets/Sprite.h"

class Image;
class Layout;
class Text;

/// What one completed word earns.
struct DailyReward {
    enum class RewardType { Currency, Character };
    enum class CurrentType { None, Coins, Gems, XP, ROREZ };

    /// "-2" is two gems, "+5" five XP, "500" coins and "d" Rorez. A number that cannot be read counts as 0.
    static DailyReward Decode(std::string_view code);

    RewardType rewardType = RewardType::Currency;
    CurrentType CurrencyType = CurrentType::None;
    int Amount = 0;

    Sprite Icon() const;
    /// The amount, or the character's name.
    std::string Label() const;
    void Pay() const;
};

/// One of the word hunt's reward days, and its card on the word screen.
class RewardDay : public Component {
public:
    /// Adds the card of this day, counted from 1, to the parent.
    static RewardDay& Make(SceneObject& parent, int day, const DailyReward& reward);

    std::vector<DailyReward> rewards;
    int Day = 0;
    Handle<Text> DayNumber, Amount;
    Handle<Image> iconImage;

    /// Ticks the card if it is among this many claimed days, and marks it if it is the next.
    void ShowProgress(int daysCompleted) const;
    /// Pays the day and counts it as claimed.
    void ClaimRewards() const;

private:
    Handle<SceneObject> GO_CompleteTick;
    Handle<Image> background;
};
