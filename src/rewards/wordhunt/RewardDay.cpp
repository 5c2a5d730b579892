/*
 * Turns the word hunt's short reward codes into rewards, shows each on the card of its day and
 * pays them out. Decode picks the kind and amount, and Make fills a card from the result.
 * WordHuntRewardPopup copies the card's text and sprite, then calls ClaimRewards, which advances
 * the saved day count and pays.
 */
#include "rewards/wordhunt/RewardDay.h"

#include "platform/core/Strings.h"
#include "platform/net/Analytics.h"
#include "platform/ui/Ui.h"
#include "profile/CharacterData.h"
#include "profile/PlayerData.h"

namespace {

constexpr int RorezId = 10;
/// In the order of DailyReward::CurrentType.
constexpr std::array Icons{"gift", "coinStack", "gem", "xp", "portrait:Characters/Rorez"};

void UnlockRorez() {
    CharacterData& rorez = *CharacterData::GetDataForID(RorezId);
    // Leaving here when he is already unlocked keeps the event to real unlocks.
    if (rorez.IsUnlocked(0)) return;
    rorez.Unlock(0);
    Analytics::LogEvent("Rorez_Unlocked");
}

}  // namespace

DailyReward DailyReward::Decode(std::string_view code) {
    const auto reward = [](CurrentType type, std::string_view number) {
        // The sign only marks the kind, so abs drops it: "-2" gives 2. This is done in 64 bits,
        // before the value is fitted into the int Amount.
        const std::int64_t amount = Strings::ParseInt(number).value_or(0);
        return DailyReward{.CurrencyType = type, .Amount = Saturate(std::abs(amount))};
    };
    // Minus is tested before plus, so a code with both means gems. A "[" in the code makes the
    // number start at the third character.
    if (Strings::Contains(code, "-"))
        return reward(CurrentType::Gems, code.substr(Strings::Contains(code, "[") ? 2 : 0));
    if (Strings::Contains(code, "+")) {
        // A "]" in the code cuts the last two characters off before the number is read.
        return reward(CurrentType::XP, code.substr(0, code.size() - (Strings::Contains(code, "]") ? 2 : 0)));
    }
    return reward(code == "d" ? CurrentType::ROREZ : CurrentType::Coins, code);
}

Sprite DailyReward::Icon() const {
    // The enum's value is the index: None takes entry 0 and ROREZ entry 4. A new kind needs its
    // icon at the matching place.
    return Icons[static_cast<size_t>(CurrencyType)];
}

std::string DailyReward::Label() const {
    return CurrencyType == CurrentType::ROREZ ? "Rorez" : std::to_string(Amount);
}

void DailyReward::Pay() const {
    switch (CurrencyType) {
        case CurrentType::Coins: PlayerData::Coins += Amount; break;
        case CurrentType::Gems: PlayerData::Gems += Amount; break;
        case CurrentType::XP: PlayerData::currentXP += Amount; break;
        case CurrentType::ROREZ: UnlockRorez(); break;
        case CurrentType::None: break;
    }
}

RewardDay& RewardDay::Make(SceneObject& parent, int day, const DailyReward& reward) {
    const Layout card = Layout::Piece("WordHuntDay", parent);
    card.Root().name = fmt::format("Day {}", day);
    auto& view = card.Root().Add<RewardDay>();
    card.Bind(view.background, "");
    card.Bind(view.DayNumber, "DayNumber");
    card.Bind(view.Amount, "Amount");
    card.Bind(view.iconImage, "iconImage");
    card.Bind(view.GO_CompleteTick, "GO_CompleteTick");

    view.Day = day;
    view.rewards = {reward};
    view.DayNumber->text = fmt::format("Day {0}", day);
    view.Amount->text = reward.Label();
    view.iconImage->sprite = reward.Icon();
    return view;
}

void RewardDay::ShowProgress(int daysCompleted) const {
    // With 3 days completed, cards 1 to 3 are ticked and card 4 is yellow.
    GO_CompleteTick->SetActive(daysCompleted >= Day);
    background->colour = Styles::GetColour(daysCompleted == Day - 1 ? "yellow" : "white");
}

void RewardDay::ClaimRewards() const {
    // Counted first, because a payment may flush the store.
    PlayerData::DayCompleted = std::max(PlayerData::DayCompleted.Get(), 0);
    // The count was raised to at least 0 above, so a stored -1 becomes 1 here.
    PlayerData::DayCompleted += 1;
    for (const DailyReward& reward : rewards) reward.Pay();
}
