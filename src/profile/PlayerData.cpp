/*
 * Supplies what runs after a profile value is written, the checks on stored selections, and the
 * entries whose keys are built from a number. The small helpers return a handle to a store entry,
 * so assigning to their result writes the store.
 */
#include "profile/PlayerData.h"

#include "platform/core/Log.h"
#include "platform/net/Analytics.h"
#include "platform/storage/Preferences.h"
#include "profile/CharacterData.h"
#include "profile/HoverboardData.h"

namespace {

Saved<int> RewardCollected(int day) {
    return {fmt::format("RewardCollected{}", day)};
}
Saved<int> ShoppingItem(int itemID) {
    return {fmt::format("ShoppingItem{}", itemID)};
}
Saved<std::string> MissionRecord(int slot) {
    return {fmt::format("SetMission{}", slot)};
}

std::optional<std::string> MonthlyPopupKey() {
    // The function is empty until it is set, and calling an empty std::function throws.
    const auto version = PlayerData::RatingsVersion ? PlayerData::RatingsVersion() : std::nullopt;
    return version ? std::optional(fmt::format("MonthlyPopup{}", *version)) : std::nullopt;
}

}  // namespace

void PlayerData::TellCoins(const int& before) {
    // A fall from 500 to 380 raises CoinsSpent with 120, and then CoinsChanged. The difference is
    // taken in 64 bits so that it can't overflow.
    if (Coins < before) CoinsSpent.Raise(Saturate(std::int64_t{before} - Coins));
    CoinsChanged.Raise();
}

void PlayerData::TellGems(const int&) {
    GemsChanged.Raise();
}

void PlayerData::TellXP(const int&) {
    XPChanged.Raise();
}

void PlayerData::CheckLevel(const int&) {
    // The level check goes first, so that listeners to XPChanged see the XP its handlers leave
    // behind.
    LevelUpCheckDue.Raise();
    XPChanged.Raise();
}

void PlayerData::NoteSkinPack(const int&) {
    Log::Info("Accessed");
    SaveAll();
}

bool PlayerData::IsCharacter(int id) {
    return CharacterData::GetDataForID(id) != nullptr;
}

bool PlayerData::IsCostume(int costume) {
    const CharacterData* character = CharacterData::GetDataForID(CharacterSelected);
    // Price has one entry per costume, so three prices allow costumes 0 to 2.
    return character && costume >= 0 && costume < std::ssize(character->Price);
}

bool PlayerData::IsBoard(int id) {
    return HoverboardData::GetDataForID(id) != nullptr;
}

int PlayerData::ShownMonthlyPopup() {
    const auto key = MonthlyPopupKey();
    return key ? Preferences::GetInt(*key) : 1;
}

void PlayerData::SetShownMonthlyPopup(int shown) {
    if (const auto key = MonthlyPopupKey()) Preferences::SetInt(*key, shown);
}

int PlayerData::GetRewardCollected(int day) {
    return RewardCollected(day);
}

void PlayerData::SetRewardCollected(int day, int value) {
    RewardCollected(day) = value;
}

int PlayerData::GetShoppingItem(int itemID) {
    return ShoppingItem(itemID);
}

void PlayerData::SetShoppingItem(int itemID, int target) {
    Saved<int> count = ShoppingItem(itemID);
    // With a target of 3, the first two calls stop here with 1 and 2 stored. The third resets the
    // count and adds a card.
    if (++count < target) return;
    count = 0;
    ++ScratchCards;
    Analytics::LogEvent(fmt::format("Shopping {} Complete", itemID));
}

std::string PlayerData::GetMission(int missionNumber) {
    return MissionRecord(missionNumber);
}

void PlayerData::SetMission(int missionNumber, int missionTypeID, int currentValue, int targetValue, int coinReward,
                            int xpReward) {
    // The type 4, progress 0, target 20 and rewards 100 and 5 are stored as "4/0/20/100/5".
    // Readers depend on this order.
    MissionRecord(missionNumber) =
        fmt::format("{}/{}/{}/{}/{}", missionTypeID, currentValue, targetValue, coinReward, xpReward);
}

void PlayerData::SaveAll() {
    Preferences::Save();
}
