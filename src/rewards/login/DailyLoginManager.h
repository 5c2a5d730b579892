#pragma once

#include <string>
#include <vector>

#include "foundation/scene/Singleton.h"
#include "platform/core/Colour.h"
#include "platform/ui/widgets/Sprite.h"

class Image;
class Text;

/// The seven-day login calendar. A claim closes the day until local midnight, and the first start after that moves the
/// calendar on by one day, however many were missed.
class DailyLoginManager : public Singleton<DailyLoginManager> {
public:
    static constexpr int DayCount = 7;

    struct RewardIcons {
        Sprite coins = "coinStack", bigCoins = "coinPile", gems = "gemPile", XP = "xp", hoverboard = "hoverboard";
    };

    /// One day of "data/dailyLogin.json", and its card on the calendar screen.
    struct RewardDay {
        enum class RewardType { Coins, Gems, Hoverboard, XP };

        struct RewardDayObject {
            Handle<Text> dayText, amountText;
            /// Only a wide card has a `bigIcon`.
            Handle<Image> icon, bigIcon, tick, background;
        };

        std::string name;
        RewardType type = RewardType::Coins;
        int amount = 0;
        bool complete = false;
        RewardDayObject menuObject;
        Colour normalBG, todayBG;

        /// Fills in the card, given this day's place in the week.
        void SetUp(int _currentDay) const;
        /// The day keeps a doubled amount.
        void GiveReward(bool _doubled);
    };

    DailyLoginManager();

    static void Assemble();
    /// The stored day, from 0 to 6 whatever the store holds.
    static int StoredDay();
    static bool IsTodayClaimed();

    RewardIcons rewardIcons;
    std::vector<RewardDay> rewards;

    RewardDay& Today() { return rewards[StoredDay()]; }

    /// Opens the calendar if today's reward is waiting.
    void Show();
    void Initialize();
    void CheckMoveForward();
    void CompleteDay();
    void ResetData();

private:
    void StartStep() override { Initialize(); }
    void FrameStep() override;
    void OnFocusChanged(bool hasFocus) override;

    int currentDay = 0;
};
