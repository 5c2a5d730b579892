#pragma once

#include <vector>

#include "menus/stack/IMenu.h"
#include "platform/ui/widgets/Sprite.h"

class RewardCard;
class Text;

/// One kind of thing that a chest can hold, and the amounts that it comes in.
struct ChestReward {
    enum class RewardType { Coins, Keys, Gems, Boosts, CharacterToken };

    struct SubReward {
        enum class SubRewardType { Coins, Keys, Gems, Boards, HeadStarts, ScoreMultiply, CharacterToken };

        SubRewardType thisReward = SubRewardType::Coins;
        float SubRewardTypeChance = 0;
        int RewardValue = 0;
        Sprite RewardIcon;
    };

    RewardType thisReward = RewardType::Coins;
    bool isAvailable = false;
    float RewardChance = 0;
    std::vector<SubReward> SubRewards;
    Sprite RewardIcon;
};

/// Describes a chest that takes time to open.
struct Chest {
    enum class ChestType { Free, Standard, Premium, Tutorial, RateMe };

    Sprite thisChest;
    ChestType ThisChestType = ChestType::Free;
    int HoursToOpen = 0, MinutesToOpen = 0;
    std::vector<ChestReward> Rewards;
};

/// Holds the widgets of a table of chest cards.
class ChestManager : public Component {
public:
    static inline Handle<ChestManager> instance;

    std::array<Handle<RewardCard>, 3> rewardCardArray;
    Handle<Text> instructionalText;
    Handle<Button> skipButton, doubleButton;
};

class CardRewards : public Component {};
class CardRewardsManager : public Component {};
class MenuChests : public IMenu {};
